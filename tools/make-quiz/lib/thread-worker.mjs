// A worker thread of the pool: runs the tasks it is given with the pool's context.
import { workerData } from 'node:worker_threads';
import { useSubsetFonts } from './svg.mjs';

if (workerData.fonts) useSubsetFonts(workerData.fonts);
const { runTask } = await import(workerData.tasks ?? './tasks.mjs');

export default (task) => runTask(task, workerData);
