// What every scenario file shares: one browser and one server for the file, a fresh context
// (a fresh profile: no save, no service worker, no cache) for each test, and on a failure
// what the pages printed.
import { after, before } from 'node:test';
import { launchBrowser, newContext, LAPTOP } from './browser.mjs';
import { startServer } from './server.mjs';
import { siteUrl, testRoot } from './root.mjs';

export function useSession() {
  const session = { browser: null, server: null };
  before(async () => {
    session.server = await startServer(testRoot());
    session.browser = await launchBrowser();
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.stop();
  });
  session.url = (folder) => siteUrl(session.server, folder);
  // Runs body(context) in a new context, closed afterwards; a failure carries the log.
  session.inContext = async (body, options = LAPTOP) => {
    const context = await newContext(session.browser, options);
    try {
      return await body(context);
    } catch (error) {
      throw withLog(error, context.log);
    } finally {
      await context.close();
    }
  };
  return session;
}

export function withLog(error, log) {
  if (log.length > 0 && error instanceof Error) {
    error.message += `\nthe pages said:\n  ${log.slice(-40).join('\n  ')}`;
  }
  return error;
}
