// Worker threads (thread-worker.mjs) from piscina that take tasks from one queue as they
// become free.
import Piscina from 'piscina';

const WORKER = new URL('./thread-worker.mjs', import.meta.url).href;

export class WorkerPool {
  // context goes to every worker before its first task (see thread-worker.mjs).
  constructor(size, context) {
    this.closed = false;
    this.piscina = new Piscina({
      filename: WORKER,
      minThreads: size,
      maxThreads: size,
      idleTimeout: Infinity,
      workerData: context,
    });
  }

  // Resolves with what the task returned.
  run(task) {
    if (this.closed) return Promise.reject(new Error('the worker pool is closed'));
    return this.piscina.run(task).catch((error) => {
      throw new Error(`${describe(task)} failed: ${error.message}`, { cause: error });
    });
  }

  close() {
    this.closed = true;
    this.piscina.destroy();
  }
}

function describe(task) {
  return [task.kind, task.id ?? task.name].filter((v) => v !== undefined).join(' ');
}
