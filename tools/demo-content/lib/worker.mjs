// A child process of the generator: runs the tasks (tasks.mjs) the main process sends it, one
// at a time, and answers each, so that the work is shared between the cores as it goes.
import { runTask } from './tasks.mjs';
import { useSubsetFonts } from './svg.mjs';

let context = null;

process.on('message', (message) => {
  if (message.context) {
    context = message.context;
    if (context.fonts) useSubsetFonts(context.fonts);
    return;
  }
  try {
    process.send({ id: message.id, result: runTask(message.task, context) });
  } catch (error) {
    process.send({ id: message.id, error: error.stack ?? String(error) });
  }
});
