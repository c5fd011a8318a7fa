// A child process of the generator: draws the pictures of the places it is given, so that
// the work is shared between two cores. Arguments: the CG folder and the place ids.
import { writePlacePictures } from './place-pictures.mjs';
import { placeById } from './places.mjs';

const [cgDir, ...ids] = process.argv.slice(2);
for (const id of ids) writePlacePictures(placeById(Number(id)), cgDir);
