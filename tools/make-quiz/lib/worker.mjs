// A child process of the worker pool: runs the tasks the main process sends it, one at a
// time, and answers each, so that the work is shared between the cores as it goes. The first
// message is the context; it names the module whose runTask runs the tasks (tasks.mjs unless
// it says otherwise).
import { useSubsetFonts } from './svg.mjs';

let ready = null;

async function start(context) {
  if (context.fonts) useSubsetFonts(context.fonts);
  const { runTask } = await import(context.tasks ?? './tasks.mjs');
  return { runTask, context };
}

process.on('message', async (message) => {
  if (message.context) {
    ready = start(message.context);
    return;
  }
  try {
    const { runTask, context } = await ready;
    process.send({ id: message.id, result: await runTask(message.task, context) });
  } catch (error) {
    process.send({
      id: message.id,
      error: error instanceof Error ? error.message : String(error),
      stack: error instanceof Error ? error.stack : undefined,
    });
  }
});
