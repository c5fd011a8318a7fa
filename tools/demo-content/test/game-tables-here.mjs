// The game's tables for the tests: from the game-tables that CTest names in VORN_GAME_TABLES,
// or from the repository's build folder when the tests are run by hand.
import { findGameTables, readGameTables } from '../lib/game-tables.mjs';

export const GAME_TABLES = findGameTables(process.env.VORN_GAME_TABLES);
export const TABLES = readGameTables(GAME_TABLES);
