// The locator map of the detail view: Japan with an Okinawa inset for a prefecture, a globe
// turned towards the country for a country; the place in red.
import { d3, near, outlineOf, separatePaths, shapes } from './geo.mjs';
import { FONT, svgDocument } from './svg.mjs';

export const MAP_WIDTH = 280;
export const MAP_HEIGHT = 300;

const RED = '#d62828';
const CARD = `<rect x="3" y="3" width="${MAP_WIDTH - 8}" height="${MAP_HEIGHT - 8}" rx="10" ` +
  'fill="#fbf7ec" stroke="#8c7b5a" stroke-width="2" filter="url(#cardShadow)"/>';
const SHADOW = '<filter id="cardShadow" x="-10%" y="-10%" width="120%" height="120%">' +
  '<feDropShadow dx="2" dy="3" stdDeviation="2" flood-color="#000" flood-opacity="0.35"/></filter>';

function caption(text) {
  return `<text x="${MAP_WIDTH / 2}" y="${MAP_HEIGHT - 16}" text-anchor="middle" font-family="${FONT}" ` +
    `font-size="15" font-weight="bold" fill="#5a4a2f">${text}</text>`;
}

// A red ring around places too small to find at a glance.
function marker(projection, f, minSize) {
  const [[x0, y0], [x1, y1]] = d3.geoPath(projection).bounds(f);
  if (Math.max(x1 - x0, y1 - y0) >= minSize) return '';
  const [cx, cy] = projection(d3.geoCentroid(f));
  return `<circle cx="${cx.toFixed(1)}" cy="${cy.toFixed(1)}" r="11" fill="none" stroke="${RED}" stroke-width="2.5"/>`;
}

// Japan's four main islands and the Northern Territories, the frame of the main map; Okinawa
// goes into the inset.
const MAINLAND = { type: 'Polygon', coordinates: [[[129.2, 30.9], [129.2, 45.6], [149, 45.6], [149, 30.9], [129.2, 30.9]]] };
const OKINAWA = { type: 'Polygon', coordinates: [[[126.5, 25.9], [126.5, 27.1], [128.4, 27.1], [128.4, 25.9], [126.5, 25.9]]] };

// The main map and the Okinawa inset look the same on every prefecture's map but for the red
// one, so their paths are made once per process.
let japanViews = null;

function japanViewsOnce() {
  if (japanViews) return japanViews;
  const s = shapes();
  const view = (projection, clipId) => {
    const path = d3.geoPath(projection);
    return {
      projection,
      clipId,
      world: separatePaths(near(s.countriesButJapan, [137, 36], 0.35), path),
      prefectures: new Map(s.prefectures.map((p) => [p, path(p)])),
    };
  };
  const main = d3.geoMercator().rotate([-137, 0])
    .fitExtent([[22, 18], [MAP_WIDTH - 14, MAP_HEIGHT - 40]], MAINLAND);
  const inset = d3.geoMercator().rotate([-137, 0])
    .fitExtent([[20, 22], [108, 84]], OKINAWA);
  japanViews = { main: view(main, 'mainClip'), inset: view(inset, 'insetClip') };
  return japanViews;
}

function prefectureMap(place) {
  const s = shapes();
  const target = outlineOf(place);
  const views = japanViewsOnce();
  const body = [];
  const draw = (view) => {
    const parts = [`<g clip-path="url(#${view.clipId})">`];
    parts.push(`<g fill="#e3dccb">${view.world}</g>`);
    const others = s.prefectures.filter((p) => p !== target).map((p) => view.prefectures.get(p)).filter(Boolean).join('');
    parts.push(`<path d="${others}" fill="#c9c2ad" stroke="#fbf7ec" stroke-width="0.6"/>`);
    parts.push(`<path d="${view.prefectures.get(target) ?? ''}" fill="${RED}" stroke="#7a1010" stroke-width="0.6"/>`);
    parts.push(marker(view.projection, target, 9));
    parts.push('</g>');
    return parts.join('');
  };
  body.push(`<rect x="12" y="12" width="${MAP_WIDTH - 24}" height="${MAP_HEIGHT - 48}" rx="4" fill="#bcd9e6"/>`);
  body.push(draw(views.main));
  body.push('<rect x="16" y="16" width="96" height="72" fill="#bcd9e6" stroke="#5a4a2f" stroke-width="1.5"/>');
  body.push(draw(views.inset));
  body.push(`<text x="20" y="84" font-family="${FONT}" font-size="10" fill="#5a4a2f">沖縄</text>`);
  const defs = SHADOW +
    `<clipPath id="mainClip"><rect x="12" y="12" width="${MAP_WIDTH - 24}" height="${MAP_HEIGHT - 48}" rx="4"/></clipPath>` +
    '<clipPath id="insetClip"><rect x="16" y="16" width="96" height="72"/></clipPath>';
  return svgDocument(MAP_WIDTH, MAP_HEIGHT, CARD + body.join('') + caption('日本の中の位置'), defs);
}

function countryMap(place) {
  const s = shapes();
  const target = outlineOf(place);
  const [lon, lat] = d3.geoCentroid(target);
  const r = 118;
  const cx = MAP_WIDTH / 2;
  const cy = 140;
  const projection = d3.geoOrthographic().rotate([-lon, -Math.max(-60, Math.min(60, lat))])
    .translate([cx, cy]).scale(r).clipAngle(90).precision(0.3);
  const path = d3.geoPath(projection);
  const body = [
    `<circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#ocean)"/>`,
    `<path d="${path(d3.geoGraticule10())}" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="0.6"/>`,
    `<g fill="#d8d0bb" stroke="#b3a98f" stroke-width="0.5">${separatePaths(s.countries110, path)}</g>`,
    `<path d="${path(target) ?? ''}" fill="${RED}" stroke="#7a1010" stroke-width="0.7"/>`,
    marker(projection, target, 10),
    `<circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#shine)" stroke="#35506b" stroke-width="2"/>`,
  ];
  const defs = SHADOW +
    '<radialGradient id="ocean" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#9cc9e0"/><stop offset="1" stop-color="#4d87ad"/></radialGradient>' +
    '<radialGradient id="shine" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#fff" stop-opacity="0.25"/>' +
    '<stop offset="0.6" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.2"/></radialGradient>';
  return svgDocument(MAP_WIDTH, MAP_HEIGHT, CARD + body.join('') + caption('世界の中の位置'), defs);
}

export function mapSvg(place) {
  return place.kind === 'prefecture' ? prefectureMap(place) : countryMap(place);
}
