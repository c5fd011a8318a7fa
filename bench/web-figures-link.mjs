// A school's link in front of the server: a TCP proxy through which every connection of the
// browser shares one line of a given speed each way, each byte arriving half the round trip
// after the line sent it. Chromium's own network emulation slows only what a page fetches
// itself, not its service worker's fetches, which serve the page once the worker runs.
import net from 'node:net';

// One direction of the line: chunks leave one after the other at the line's speed and arrive
// a fixed time later. Each connection's lane hands its chunks over strictly in order, from a
// queue of its own (timers of different lengths may fire out of order by a millisecond, which
// would garble the stream).
function line(bytesPerSecond, delayMs) {
  let freeAt = 0;
  return () => {
    const queue = [];
    let timer = null;
    const pump = () => {
      timer = null;
      const now = performance.now();
      while (queue.length > 0 && queue[0].due <= now) queue.shift().deliver();
      if (queue.length > 0) timer = setTimeout(pump, queue[0].due - now);
    };
    return (chunk, deliver) => {
      const now = performance.now();
      freeAt = Math.max(now, freeAt) + (chunk.length * 1000) / bytesPerSecond;
      queue.push({ due: freeAt + delayMs, deliver });
      if (timer === null) timer = setTimeout(pump, queue[0].due - now);
    };
  };
}

// Listens on 127.0.0.1 in front of target (a URL); resolves to { url, close }.
export function startLink(target, { latencyMs, megabitsPerSecond }) {
  const bytesPerSecond = (megabitsPerSecond * 1e6) / 8;
  const downLine = line(bytesPerSecond, latencyMs / 2);
  const upLine = line(bytesPerSecond, latencyMs / 2);
  const { hostname, port } = new URL(target);
  const sockets = new Set();
  const server = net.createServer((client) => {
    const server = net.connect(Number(port), hostname);
    for (const socket of [client, server]) {
      sockets.add(socket);
      socket.on('close', () => sockets.delete(socket));
      socket.on('error', () => {
        client.destroy();
        server.destroy();
      });
    }
    // What one side sends, and its end, reach the other side in order. A side that is closed
    // without an end of its own (the server drops an idle connection) ends the other too, or a
    // request sent on it at that moment would wait for ever.
    const pass = (from, to, direction) => {
      let ended = false;
      const end = () => {
        if (ended) return;
        ended = true;
        direction(Buffer.alloc(0), () => to.end());
      };
      from.on('data', (chunk) => direction(chunk, () => to.destroyed || to.write(chunk)));
      from.on('end', end);
      from.on('close', end);
    };
    pass(client, server, upLine());
    pass(server, client, downLine());
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () =>
          new Promise((done) => {
            for (const socket of sockets) socket.destroy();
            server.close(() => done());
          }),
      });
    });
  });
}
