// Outlines and projections: Natural Earth countries (world-atlas, 50m) and Japan's
// prefectures (prefectures.json, extracted from Natural Earth's admin-1 set).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import * as d3 from 'd3-geo';
import { feature } from 'topojson-client';
import { correctedOutlines } from './border-corrections.mjs';

const require = createRequire(import.meta.url);
const JAPAN_ID = '392';

function readJson(path) {
  return JSON.parse(readFileSync(path, 'utf8'));
}

let cache = null;

// Loaded once per process; every picture draws from the same outlines, with the borders
// corrected (border-corrections.mjs).
export function shapes() {
  if (cache) return cache;
  const world50 = readJson(require.resolve('world-atlas/countries-50m.json'));
  const world110 = readJson(require.resolve('world-atlas/countries-110m.json'));
  const { countries, countries110, prefectures, moves } = correctedOutlines({
    world50,
    world110,
    prefectures: readJson(new URL('../prefectures.json', import.meta.url)).features,
  });
  cache = {
    countries,
    // Countries without Japan, drawn under the prefectures (whose finer coast would not
    // quite cover Japan's own outline).
    countriesButJapan: countries.filter((f) => f.id !== JAPAN_ID),
    land110: feature(world110, world110.objects.land),
    countries110,
    prefectures,
    moves,
  };
  return cache;
}

// Where each outline lies, worked out once: its centre and the angle (radians) from there
// to its farthest point.
const extents = new WeakMap();

function extentOf(f) {
  let e = extents.get(f);
  if (!e) {
    const centre = d3.geoCentroid(f);
    let radius = 0;
    for (const polygon of polygons(f)) {
      for (const [lon, lat] of polygon[0]) radius = Math.max(radius, d3.geoDistance(centre, [lon, lat]));
    }
    e = { centre, radius };
    extents.set(f, e);
  }
  return e;
}

// The outlines that can show within `radius` (radians) of `centre`: drawing only those keeps
// the paths, and the time to make them, small.
export function near(features, centre, radius) {
  return features.filter((f) => {
    const e = extentOf(f);
    return d3.geoDistance(centre, e.centre) - e.radius < radius;
  });
}

// The angle from the centre of a projection's view to its farthest corner.
export function viewRadius(projection, width, height) {
  const centre = projection.invert([width / 2, height / 2]);
  let radius = 0;
  for (const corner of [[0, 0], [width, 0], [0, height], [width, height]]) {
    const p = projection.invert(corner);
    radius = Math.max(radius, p && Number.isFinite(p[0]) ? d3.geoDistance(centre, p) : Math.PI / 2);
  }
  return { centre, radius: radius * 1.1 };
}

export function outlineOf(place) {
  const s = shapes();
  if (place.kind === 'prefecture') {
    const f = s.prefectures.find((p) => p.properties.code === place.shape);
    if (!f) throw new Error(`no outline for prefecture ${place.shape}`);
    return f;
  }
  // Natural Earth has a second, tiny feature with Australia's code (its island territories).
  const matches = s.countries.filter((c) => c.id === place.shape);
  if (matches.length === 0) throw new Error(`no outline for country ${place.shape}`);
  return matches.reduce((a, b) => (d3.geoArea(a) >= d3.geoArea(b) ? a : b));
}

function polygons(f) {
  const g = f.geometry;
  return g.type === 'Polygon' ? [g.coordinates] : g.coordinates;
}

// The part of a place that its photograph frames: the largest piece and the pieces of some
// size close to it, so that far-off islands (Tokyo's Ogasawara, Alaska) do not shrink it.
export function mainPart(f, box) {
  if (box) {
    const [w, s, e, n] = box;
    return { type: 'Polygon', coordinates: [[[w, s], [w, n], [e, n], [e, s], [w, s]]] };
  }
  const parts = polygons(f).map((coordinates) => {
    const p = { type: 'Polygon', coordinates };
    return { p, area: d3.geoArea(p), centre: d3.geoCentroid(p) };
  });
  parts.sort((a, b) => b.area - a.area);
  const largest = parts[0];
  const radius = Math.sqrt(largest.area / Math.PI); // radians
  const kept = parts.filter(
    (q) => q === largest ||
      (q.area >= largest.area * 0.02 && d3.geoDistance(q.centre, largest.centre) <= 2.5 * radius),
  );
  return { type: 'MultiPolygon', coordinates: kept.map((q) => q.p.coordinates) };
}

// An equal-area view centred on the framed part, fitted into width x height with a margin.
export function photoProjection(place, f, width, height, margin) {
  const part = mainPart(f, place.frame);
  const [lon, lat] = d3.geoCentroid(part);
  const projection = place.projection === 'conic'
    ? d3.geoConicEqualArea().parallels([50, 70]).rotate([-100, 0])
    : d3.geoAzimuthalEqualArea().rotate([-lon, -lat]).clipAngle(90);
  projection.fitExtent([[margin, margin], [width - margin, height - margin]], part);
  projection.clipExtent([[-20, -20], [width + 20, height + 20]]);
  return projection;
}

// One <path> per outline: joined into one path, an outline cut at the projection's edge can
// wind the other way and cancel its neighbours' fill.
export function separatePaths(features, path) {
  return features.map(path).filter(Boolean).map((d) => `<path d="${d}"/>`).join('');
}

export { d3 };
