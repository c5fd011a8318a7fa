// Child processes (worker.mjs) that take tasks from one queue as they become free.
import { fork } from 'node:child_process';

const WORKER = new URL('./worker.mjs', import.meta.url);

export class WorkerPool {
  // context goes to every worker before its first task (see worker.mjs).
  constructor(size, context) {
    this.queue = [];
    this.pending = new Map();
    this.idle = [];
    this.nextId = 1;
    this.closed = false;
    this.workers = Array.from({ length: size }, () => this.start(context));
  }

  start(context) {
    const worker = fork(WORKER, [], { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
    worker.on('message', ({ id, result, error, stack }) => {
      const job = this.pending.get(id);
      this.pending.delete(id);
      if (error) job.fail(taskFailure(job.task, error, stack));
      else job.done(result);
      this.idle.push(worker);
      this.dispatch();
    });
    const stopped = (why) => {
      if (this.closed) return;
      this.close();
      const failure = new Error(`a worker stopped (${why})`);
      for (const job of [...this.pending.values(), ...this.queue]) job.fail(failure);
    };
    worker.on('error', (error) => stopped(error.message));
    worker.on('exit', (code, signal) => stopped(signal ?? `exit ${code}`));
    worker.send({ context });
    this.idle.push(worker);
    return worker;
  }

  // Resolves with what the task returned. `first` puts it before everything queued.
  run(task, { first = false } = {}) {
    return new Promise((done, fail) => {
      if (this.closed) {
        fail(new Error('the worker pool is closed'));
        return;
      }
      const job = { id: this.nextId++, task, done, fail };
      if (first) this.queue.unshift(job);
      else this.queue.push(job);
      this.dispatch();
    });
  }

  dispatch() {
    while (!this.closed && this.idle.length > 0 && this.queue.length > 0) {
      const job = this.queue.shift();
      const worker = this.idle.shift();
      this.pending.set(job.id, job);
      worker.send({ id: job.id, task: job.task });
    }
  }

  close() {
    this.closed = true;
    for (const worker of this.workers) worker.kill();
  }
}

// The task's error as the main process sees it: what failed and why in the message, and
// where in the worker it happened as its cause.
function taskFailure(task, message, stack) {
  const inWorker = new Error(message);
  if (stack) inWorker.stack = stack;
  return new Error(`${describe(task)} failed: ${message}`, { cause: inWorker });
}

function describe(task) {
  return [task.kind, task.id ?? task.name].filter((v) => v !== undefined).join(' ');
}
