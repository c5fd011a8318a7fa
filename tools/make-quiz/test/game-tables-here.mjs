// The game's tables and the checker for the tests: the game-tables and check-data that CTest
// names in VORN_GAME_TABLES and VORN_CHECK_DATA, or those of the repository's build folder
// when the tests are run by hand.
import { findBuiltTool, findGameTables, readGameTables } from '../lib/game-tables.mjs';

export const GAME_TABLES = findGameTables(process.env.VORN_GAME_TABLES);
export const CHECK_DATA = findBuiltTool('check-data', process.env.VORN_CHECK_DATA);
export const TABLES = readGameTables(GAME_TABLES);
