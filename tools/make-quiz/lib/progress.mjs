// What the generator is doing, as it goes: on a terminal one line that keeps being rewritten,
// otherwise (a log, a pipe) a plain line now and then. Each line starts with the seconds since
// the program started and the phase it is in, so that counts starting again from 0 read as a
// new phase and the seconds add up across phases.
export class Progress {
  // title: the phase, in a few words; steps: [{ key, label, total, every }] in the order they
  // are shown; without a terminal a step prints a line every `every` pieces (if given) and
  // when it is complete.
  constructor(out, title, steps) {
    this.out = out;
    this.title = title;
    this.tty = Boolean(out.isTTY);
    this.steps = steps.map((s) => ({ ...s, done: 0 }));
    this.shown = false;
    if (!this.tty) this.out.write(`${this.seconds()} ${title}\n`);
    this.draw();
  }

  step(key) {
    const step = this.steps.find((s) => s.key === key);
    if (!step) throw new Error(`no progress step ${key}`);
    return step;
  }

  // One more piece of a step is done.
  tick(key) {
    const step = this.step(key);
    step.done += 1;
    if (this.tty) this.draw();
    else if (step.done === step.total || (step.every && step.done % step.every === 0))
      this.out.write(`${this.seconds()} ${this.title}: ${this.part(step)}\n`);
  }

  seconds() {
    return `[${Math.round(process.uptime())} s]`;
  }

  part(step) {
    return `${step.label} ${step.done}/${step.total}`;
  }

  // The steps still open, cut to the terminal's width so that the line never wraps (a
  // wrapped line could not be rewritten).
  line() {
    const open = this.steps.filter((s) => s.done < s.total);
    const text = open.length === 0 ? 'done' : open.map((s) => this.part(s)).join(' · ');
    const full = `${this.seconds()} ${this.title}: ${text}`;
    const width = (this.out.columns || 80) - 1; // a terminal of unknown size says 0
    return full.length > width ? `${full.slice(0, width - 1)}…` : full;
  }

  draw() {
    if (!this.tty) return;
    this.out.write(`\r${this.line()}\x1b[K`);
    this.shown = true;
  }

  // Leaves the terminal's line for what is printed next.
  finish() {
    if (this.tty && this.shown) this.out.write('\r\x1b[K');
  }
}
