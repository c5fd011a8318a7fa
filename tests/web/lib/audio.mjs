// The page's sound output level, as the audio meter measured it (lib/in-page/probes.mjs).

// Peak and RMS over the buffers of the last ms milliseconds, and how many there were.
export function outputLevel(page, ms) {
  return page.evaluate((span) => {
    const meter = window.__vornAudio;
    const from = performance.now() - span;
    const buffers = meter.recent.filter((b) => b.t >= from);
    return {
      buffers: buffers.length,
      peak: buffers.reduce((m, b) => Math.max(m, b.peak), 0),
      rms: Math.sqrt(buffers.reduce((s, b) => s + b.rms * b.rms, 0) / (buffers.length || 1)),
      nodes: meter.nodes,
      total: meter.buffers,
    };
  }, ms);
}
