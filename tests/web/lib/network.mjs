// Chromium's network emulation for a page (the DevTools protocol's
// Network.emulateNetworkConditions): a school's link, or none at all.

// 20 Mbit/s both ways with 40 ms of latency.
export const SCHOOL_LINK = { latencyMs: 40, megabitsPerSecond: 20 };

export async function emulateLink(page, { latencyMs, megabitsPerSecond }) {
  const cdp = await page.context().newCDPSession(page);
  const bytesPerSecond = (megabitsPerSecond * 1e6) / 8;
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false,
    latency: latencyMs,
    downloadThroughput: bytesPerSecond,
    uploadThroughput: bytesPerSecond,
  });
  return cdp;
}
