// Sound effects and music, synthesised sample by sample: 44.1 kHz mono, written as 16-bit
// WAV (and OGG through oggenc). No randomness but a seeded one, so every run is identical.
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { seededRandom } from './random.mjs';

export const RATE = 44100;

// Effects peak at -10 dBFS, so three of them overlapping still stay below full scale.
const EFFECT_PEAK = 0.31;
const MUSIC_PEAK = 0.5;

const noteFrequency = (midi) => 440 * 2 ** ((midi - 69) / 12);

// Note names to MIDI numbers: "C4" is 60, "A4" 69.
export function midi(name) {
  const m = /^([A-G])(#|b)?(-?\d)$/.exec(name);
  const base = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 }[m[1]];
  return base + (m[2] === '#' ? 1 : m[2] === 'b' ? -1 : 0) + 12 * (Number(m[3]) + 1);
}

// Timbres: partials (multiple, amplitude) and how fast the sound dies away.
// prettier-ignore
const VOICES = {
  bell: { partials: [[1, 1], [2, 0.45], [3.01, 0.2], [4.2, 0.12]], decay: 2.6, attack: 0.003 },
  pluck: { partials: [[1, 1], [2, 0.5], [3, 0.25], [4, 0.12], [5, 0.06]], decay: 5, attack: 0.004 },
  soft: { partials: [[1, 1], [2, 0.15], [3, 0.05]], decay: 1.2, attack: 0.02 },
  pad: { partials: [[1, 1], [1.004, 0.7], [2, 0.25], [3, 0.08]], decay: 0, attack: 0.25 },
  bass: { partials: [[1, 1], [2, 0.35], [3, 0.1]], decay: 2.2, attack: 0.006 },
  square: { partials: [[1, 1], [3, 0.33], [5, 0.2], [7, 0.14]], decay: 3, attack: 0.004 },
};

// Adds one note into buffer at start (seconds). With wrap, the tail that runs past the end
// comes back in at the start: a loop rendered this way joins without a seam.
export function addNote(
  buffer,
  start,
  duration,
  frequency,
  voiceName,
  volume,
  { wrap = false, glide = 0 } = {},
) {
  const voice = VOICES[voiceName];
  const release = 0.05;
  const length = Math.floor((duration + release) * RATE);
  const first = Math.floor(start * RATE);
  const phases = voice.partials.map(() => 0);
  for (let i = 0; i < length; i += 1) {
    const t = i / RATE;
    let env = Math.min(1, t / voice.attack) * (voice.decay > 0 ? Math.exp(-voice.decay * t) : 1);
    if (t > duration) env *= Math.max(0, 1 - (t - duration) / release);
    const f = frequency * (1 + glide * Math.min(1, t / duration));
    let sample = 0;
    voice.partials.forEach(([multiple, amplitude], k) => {
      phases[k] += (2 * Math.PI * f * multiple) / RATE;
      sample += amplitude * Math.sin(phases[k]);
    });
    let index = first + i;
    if (index >= buffer.length) {
      if (!wrap) break;
      index %= buffer.length;
    }
    buffer[index] += sample * env * volume;
  }
}

// Noise through a sweeping one-pole low-pass filter: swishes and whooshes.
function addNoise(buffer, start, duration, volume, fromCutoff, toCutoff, seed) {
  const random = seededRandom(seed);
  const first = Math.floor(start * RATE);
  const length = Math.floor(duration * RATE);
  let low = 0;
  for (let i = 0; i < length && first + i < buffer.length; i += 1) {
    const t = i / length;
    const cutoff = fromCutoff + (toCutoff - fromCutoff) * t;
    const a = 1 - Math.exp((-2 * Math.PI * cutoff) / RATE);
    low += a * (random() * 2 - 1 - low);
    buffer[first + i] += low * volume * Math.sin(Math.PI * t);
  }
}

function normalise(buffer, peak) {
  let max = 0;
  for (const v of buffer) max = Math.max(max, Math.abs(v));
  if (max > 0) for (let i = 0; i < buffer.length; i += 1) buffer[i] *= peak / max;
  return buffer;
}

// Silence at both ends: the first and last 2 ms ramp, so an effect never starts or stops
// with a click.
function fadeEdges(buffer) {
  const n = Math.min(Math.floor(0.002 * RATE), buffer.length >> 1);
  for (let i = 0; i < n; i += 1) {
    buffer[i] *= i / n;
    buffer[buffer.length - 1 - i] *= i / n;
  }
  return buffer;
}

export function wavBytes(buffer) {
  const data = Buffer.alloc(buffer.length * 2);
  for (let i = 0; i < buffer.length; i += 1) {
    const v = Math.max(-1, Math.min(1, buffer[i]));
    data.writeInt16LE(Math.round(v * 32767), i * 2);
  }
  const header = Buffer.alloc(44);
  header.write('RIFF', 0);
  header.writeUInt32LE(36 + data.length, 4);
  header.write('WAVE', 8);
  header.write('fmt ', 12);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20); // PCM
  header.writeUInt16LE(1, 22); // mono
  header.writeUInt32LE(RATE, 24);
  header.writeUInt32LE(RATE * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write('data', 36);
  header.writeUInt32LE(data.length, 40);
  return Buffer.concat([header, data]);
}

// oggenc with a fixed stream serial number: otherwise it picks a random one each run.
export function writeOgg(buffer, path, wavScratch) {
  writeFileSync(wavScratch, wavBytes(buffer));
  execFileSync('oggenc', ['--quiet', '--serial', '20240607', '-q', '4', '-o', path, wavScratch]);
}

function effect(seconds, build) {
  const buffer = new Float32Array(Math.floor(seconds * RATE));
  build(buffer);
  return fadeEdges(normalise(buffer, EFFECT_PEAK));
}

const tones = (buffer, notes, voice, step, length, volume = 1) =>
  notes.forEach((n, i) => addNote(buffer, i * step, length, noteFrequency(midi(n)), voice, volume));

// Every sound effect by its file name under DATA/SOUND/SE/.
export const EFFECTS = {
  'question.wav': () => effect(0.7, (b) => tones(b, ['E6', 'B6'], 'bell', 0.12, 0.45)),
  'right.wav': () => effect(0.9, (b) => tones(b, ['C6', 'E6', 'G6', 'C7'], 'bell', 0.07, 0.5)),
  'wrong.wav': () =>
    effect(0.75, (b) => {
      addNote(b, 0, 0.22, noteFrequency(midi('D3')), 'square', 1);
      addNote(b, 0.24, 0.4, noteFrequency(midi('C#3')), 'square', 1, { glide: -0.08 });
    }),
  'game_clear.wav': () =>
    effect(2.4, (b) => {
      tones(b, ['C5', 'E5', 'G5', 'C6', 'G5', 'C6'], 'pluck', 0.11, 0.2);
      for (const n of ['C5', 'E5', 'G5', 'C6', 'E6'])
        addNote(b, 0.72, 1.5, noteFrequency(midi(n)), 'bell', 0.5);
    }),
  'game_over.wav': () =>
    effect(2.2, (b) => {
      tones(b, ['G4', 'F#4', 'F4', 'E4'], 'soft', 0.28, 0.3);
      for (const n of ['C3', 'G3', 'C4', 'Eb4'])
        addNote(b, 1.15, 0.9, noteFrequency(midi(n)), 'soft', 0.4);
    }),
  'enter.wav': () => effect(0.16, (b) => addNote(b, 0, 0.1, 880, 'soft', 1, { glide: 0.5 })),
  'close.wav': () => effect(0.18, (b) => addNote(b, 0, 0.12, 990, 'soft', 1, { glide: -0.4 })),
  'page.wav': () => effect(0.32, (b) => addNoise(b, 0, 0.3, 1, 5000, 900, 3)),
  'start.wav': () =>
    effect(1.0, (b) => {
      addNoise(b, 0, 0.45, 0.8, 400, 6000, 7);
      tones(b.subarray(Math.floor(0.3 * RATE)), ['G5', 'D6', 'G6'], 'bell', 0.08, 0.5, 0.8);
    }),
  'unlock.wav': () =>
    effect(1.5, (b) => {
      tones(b, ['C6', 'D6', 'E6', 'G6', 'A6', 'C7', 'E7', 'G7'], 'bell', 0.06, 0.7, 0.7);
      for (const n of ['C5', 'G5', 'E6']) addNote(b, 0.5, 0.9, noteFrequency(midi(n)), 'soft', 0.4);
    }),
};

// A piece of music: chords (one per bar, as note names) with a pad, a bass and an arpeggio
// or melody on top. `loop` makes it wrap round seamlessly.
export function renderMusic({
  bpm,
  chords,
  arpeggio,
  melodyVoice = 'pluck',
  padVolume = 0.22,
  loop = true,
  tailSeconds = 0,
}) {
  const beat = 60 / bpm;
  const bar = beat * 4;
  const seconds = chords.length * bar + tailSeconds;
  const buffer = new Float32Array(Math.round(seconds * RATE));
  const wrap = loop;
  chords.forEach((chord, i) => {
    const start = i * bar;
    const notes = chord.map(midi);
    const last = i === chords.length - 1 && !loop;
    const padLength = last ? bar + tailSeconds * 0.6 : bar;
    for (const n of notes)
      addNote(buffer, start, padLength, noteFrequency(n), 'pad', padVolume, { wrap });
    addNote(buffer, start, beat * 1.5, noteFrequency(notes[0] - 12), 'bass', 0.55, { wrap });
    addNote(buffer, start + beat * 2, beat * 1.5, noteFrequency(notes[0] - 12), 'bass', 0.45, {
      wrap,
    });
    if (last) {
      for (const n of notes)
        addNote(buffer, start, tailSeconds + bar * 0.8, noteFrequency(n + 12), 'bell', 0.25);
      return;
    }
    arpeggio.forEach((step, k) => {
      if (step === null) return;
      const n = notes[step % notes.length] + 12 * (1 + Math.floor(step / notes.length));
      addNote(
        buffer,
        start + k * (bar / arpeggio.length),
        bar / arpeggio.length,
        noteFrequency(n),
        melodyVoice,
        0.32,
        { wrap },
      );
    });
  });
  normalise(buffer, MUSIC_PEAK);
  if (!loop) fadeEdges(buffer);
  return buffer;
}

const I = ['C4', 'E4', 'G4'];
const IV = ['F4', 'A4', 'C5'];
const V = ['G4', 'B4', 'D5'];
const vi = ['A4', 'C5', 'E5'];
const ii = ['D4', 'F4', 'A4'];
const iii = ['E4', 'G4', 'B4'];

// The four loops by file name under DATA/SOUND/BGM/.
export const MUSIC = {
  'title.ogg': () =>
    renderMusic({
      bpm: 92,
      chords: [I, vi, IV, V, I, iii, IV, V],
      arpeggio: [0, 1, 2, 3, 2, 1, 0, null],
      melodyVoice: 'bell',
    }),
  'stage.ogg': () =>
    renderMusic({
      bpm: 116,
      chords: [IV, V, iii, vi, ii, V, I, I],
      arpeggio: [0, 2, 1, 3, 0, 2, 4, 2],
    }),
  'quiz.ogg': () =>
    renderMusic({
      bpm: 128,
      chords: [vi, IV, I, V, vi, IV, V, V],
      arpeggio: [0, null, 1, 2, 0, null, 2, 1],
      padVolume: 0.16,
    }),
  'album.ogg': () =>
    renderMusic({
      bpm: 80,
      chords: [IV, I, ii, V, IV, iii, vi, V],
      arpeggio: [0, 2, 4, 2],
      melodyVoice: 'bell',
      padVolume: 0.26,
    }),
};

// The ending movie's music: the title theme played through once, ending on a held chord.
export function endingMusic(seconds) {
  const bpm = 92;
  const bar = (60 / bpm) * 4;
  const chords = [I, vi, IV, V, I, iii, IV, V, I];
  const tail = Math.max(0.5, seconds - chords.length * bar);
  const buffer = renderMusic({
    bpm,
    chords,
    arpeggio: [0, 1, 2, 3, 2, 1, 0, null],
    melodyVoice: 'bell',
    loop: false,
    tailSeconds: tail,
  });
  return buffer.subarray(0, Math.round(seconds * RATE));
}
