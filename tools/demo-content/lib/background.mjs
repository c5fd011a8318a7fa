// The demo's backdrop of the stage map, the quiz and the album: an old paper world map with a
// compass, pale so that the album's black counters and the quiz banner stand out on it. It is
// the background picture of the demo's source folder.
import { PAPER_DEFS } from 'vorn-make-quiz/lib/fixed-pictures.mjs';
import { svgDocument } from 'vorn-make-quiz/lib/svg.mjs';
import { textElement } from 'vorn-make-quiz/lib/text.mjs';
import { d3, shapes } from './geo.mjs';

const W = 640;
const H = 480;

export function backgroundSvg() {
  const s = shapes();
  const projection = d3.geoNaturalEarth1().fitExtent(
    [
      [10, 30],
      [W - 10, H - 20],
    ],
    { type: 'Sphere' },
  );
  const path = d3.geoPath(projection);
  const compass = (cx, cy, r) =>
    `<g transform="translate(${cx} ${cy})" fill="#8a6d3b" fill-opacity="0.55" stroke="#6b5227" stroke-opacity="0.5">` +
    `<circle r="${r}" fill="none"/><circle r="${r * 0.8}" fill="none" stroke-dasharray="2 3"/>` +
    `<path d="M0 ${-r} L${r * 0.18} 0 L0 ${r} L${-r * 0.18} 0 Z"/><path d="M${-r} 0 L0 ${r * 0.18} L${r} 0 L0 ${-r * 0.18} Z" fill-opacity="0.3"/>` +
    `</g>` +
    textElement(cx, cy - r - 4, 'N', {
      size: 12,
      weight: 'bold',
      fill: '#6b5227',
      anchor: 'middle',
    });
  const body = `
    <rect width="${W}" height="${H}" fill="url(#paper)"/>
    <path d="${path({ type: 'Sphere' })}" fill="#cfe0da" fill-opacity="0.55" stroke="#8a6d3b" stroke-opacity="0.6" stroke-width="1.5"/>
    <path d="${path(d3.geoGraticule10())}" fill="none" stroke="#8a6d3b" stroke-opacity="0.25" stroke-width="0.6"/>
    <path d="${path(s.land110)}" fill="#e9d9b0" stroke="#9b7d45" stroke-opacity="0.7" stroke-width="0.8"/>
    <rect width="${W}" height="${H}" filter="url(#stain)"/>
    <rect width="${W}" height="${H}" filter="url(#grain)"/>
    ${compass(585, 400, 30)}
    <rect x="4" y="4" width="${W - 8}" height="${H - 8}" fill="none" stroke="#8a6d3b" stroke-opacity="0.6" stroke-width="2"/>`;
  return svgDocument(W, H, body, PAPER_DEFS);
}
