// The demo's stage pictures, white on the stage map's cards: Japan for the prefecture stages,
// a globe for the country stages. 50x50, as make-quiz draws a quiz's stage pictures.
import { svgDocument } from 'vorn-make-quiz/lib/svg.mjs';
import { d3, shapes } from './geo.mjs';

const SIZE = 50;
const JAPAN = {
  type: 'Polygon',
  coordinates: [
    [
      [129.5, 31],
      [129.5, 45.5],
      [145.8, 45.5],
      [145.8, 31],
      [129.5, 31],
    ],
  ],
};

export function stageIconSvg(kind) {
  const s = shapes();
  if (kind === 'japan') {
    const projection = d3
      .geoConicConformal()
      .parallels([33, 44])
      .rotate([-137, 0])
      .fitExtent(
        [
          [0, 0],
          [SIZE, SIZE],
        ],
        JAPAN,
      );
    const path = d3.geoPath(projection);
    return svgDocument(
      SIZE,
      SIZE,
      `<path d="${s.prefectures.map(path).join('')}" fill="#ffffff"/>`,
    );
  }
  const r = SIZE / 2;
  const projection = d3
    .geoOrthographic()
    .rotate([-20, -20])
    .translate([r, r])
    .scale(r)
    .clipAngle(90);
  const path = d3.geoPath(projection);
  return svgDocument(
    SIZE,
    SIZE,
    `<circle cx="${r}" cy="${r}" r="${r}" fill="#ffffff" fill-opacity="0.35"/>` +
      `<path d="${path(s.land110)}" fill="#ffffff"/>`,
  );
}
