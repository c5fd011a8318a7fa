// Run inside the page before its own scripts (context.addInitScript): what the tests read
// back with page.evaluate. Each function is sent to the page as its source, so it uses
// nothing from outside itself.

// The sound the page makes: SDL's Web Audio output fills a ScriptProcessorNode's buffers in
// its onaudioprocess handler; the handler is wrapped so that every buffer it filled is
// measured (peak and RMS over all channels) and kept, with its time, for the last minute.
export function installAudioMeter() {
  const meter = { buffers: 0, nodes: 0, recent: [] };
  window.__vornAudio = meter;
  const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  const create = BaseAudioContext.prototype.createScriptProcessor;
  BaseAudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    meter.nodes += 1;
    Object.defineProperty(node, 'onaudioprocess', {
      configurable: true,
      get: () => handler.get.call(node),
      set(fill) {
        if (typeof fill !== 'function') {
          handler.set.call(node, fill);
          return;
        }
        handler.set.call(node, function (event) {
          const result = fill.call(this, event);
          let peak = 0;
          let squares = 0;
          const out = event.outputBuffer;
          for (let c = 0; c < out.numberOfChannels; ++c) {
            const samples = out.getChannelData(c);
            for (let i = 0; i < samples.length; ++i) {
              const v = samples[i];
              if (Math.abs(v) > peak) peak = Math.abs(v);
              squares += v * v;
            }
          }
          const rms = Math.sqrt(squares / (out.length * out.numberOfChannels));
          const now = performance.now();
          meter.buffers += 1;
          meter.recent.push({ t: now, peak, rms });
          while (meter.recent.length > 0 && meter.recent[0].t < now - 60000) meter.recent.shift();
          return result;
        });
      },
    });
    return node;
  };
}

// The states the game announces to the page, with their times since the navigation began.
export function installStateRecorder() {
  const states = [];
  window.__vornStates = states;
  window.addEventListener('vorn-quiz-state', (event) => {
    states.push({ state: event.detail && event.detail.state, t: performance.now() });
  });
}
