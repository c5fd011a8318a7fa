// Borders as Japanese school maps and atlases draw them. Natural Earth draws a few places as
// one side claims them; each row below moves the polygons of one outline whose centroid lies
// in a box (west, south, east, north) into other outlines, before anything is drawn. A row
// names outlines as "country <ISO 3166-1 numeric>" (world-atlas) or "prefecture <ISO 3166-2>"
// (prefectures.json); a polygon that leaves a country's outline at the 50m scale also joins the
// prefectures it names.
import * as d3 from 'd3-geo';
import { feature, merge } from 'topojson-client';

export const BORDER_CORRECTIONS = [
  {
    place: '北方領土（択捉島・国後島・色丹島・歯舞群島）',
    why: 'Japanese maps draw them as part of Hokkaido (Nemuro), not of Russia',
    from: 'country 643',
    to: ['country 392', 'prefecture JP-01'],
    // From east of the Nemuro peninsula to Etorofu's tip; Urup (150 E) and the rest of the
    // Kurils stay Russian.
    box: [145.3, 43.2, 149.2, 45.6],
  },
  {
    place: 'クリミア半島',
    why: 'part of Ukraine, as UN General Assembly resolution 68/262 holds',
    from: 'country 643',
    to: ['country 804'],
    box: [32.4, 44.3, 36.7, 46.3],
  },
  {
    place: '奄美群島（奄美大島・喜界島・徳之島・沖永良部島・与論島）',
    why: 'part of Kagoshima; the prefecture data puts them in Okinawa',
    from: 'prefecture JP-47',
    to: ['prefecture JP-46'],
    // The west edge leaves Okinawa's 硫黄鳥島 (128.24 E) and 伊平屋島 (127.97 E) where they are.
    box: [128.3, 26.95, 130.2, 28.6],
  },
];

function parseKey(key) {
  const [kind, code] = key.split(' ');
  return { kind, code };
}

function insideBox([lon, lat], [west, south, east, north]) {
  return lon >= west && lon <= east && lat >= south && lat <= north;
}

function polygonsOf(geometry) {
  if (geometry.type === 'Polygon') return [geometry.arcs ?? geometry.coordinates];
  if (geometry.type === 'MultiPolygon') return geometry.arcs ?? geometry.coordinates;
  return [];
}

const arcIndex = (i) => (i < 0 ? ~i : i);

function arcsOf(polygons) {
  return new Set(polygons.flat(2).map(arcIndex));
}

// A record of one moved polygon, for the listing and the tests.
function movedRecord(correction, scale, coordinates) {
  const polygon = { type: 'Polygon', coordinates };
  return {
    place: correction.place,
    scale,
    from: correction.from,
    to: correction.to,
    centroid: d3.geoCentroid(polygon),
    areaKm2: d3.geoArea(polygon) * 6371.0088 ** 2,
    coordinates,
  };
}

// The countries of a world-atlas topology as GeoJSON features, corrected. Where a moved
// polygon shares arcs with its new outline (Crimea with Ukraine) the two are merged, so that
// no border is drawn between them; other outlines keep the geometry that `feature` gives.
function correctCountries(topology, scale, corrections, moves) {
  const geometries = topology.objects.countries.geometries.map((g) => ({ ...g }));
  const dissolve = new Set();
  const byId = (code) => geometries.filter((g) => g.id === code);

  for (const correction of corrections) {
    const from = parseKey(correction.from);
    if (from.kind !== 'country') continue;
    const moved = [];
    for (const source of byId(from.code)) {
      const kept = [];
      for (const arcs of polygonsOf(source)) {
        const coordinates = feature(topology, { type: 'Polygon', arcs }).geometry.coordinates;
        if (insideBox(d3.geoCentroid({ type: 'Polygon', coordinates }), correction.box)) {
          moved.push(arcs);
          moves.push(movedRecord(correction, scale, coordinates));
        } else {
          kept.push(arcs);
        }
      }
      if (kept.length < polygonsOf(source).length) {
        source.type = 'MultiPolygon';
        source.arcs = kept;
      }
    }
    if (moved.length === 0) continue;
    for (const key of correction.to.map(parseKey).filter((k) => k.kind === 'country')) {
      const [target] = byId(key.code);
      if (!target) throw new Error(`no country ${key.code} at ${scale} for a border correction`);
      const before = polygonsOf(target);
      const shared = arcsOf(before);
      if ([...arcsOf(moved)].some((arc) => shared.has(arc))) dissolve.add(target);
      target.type = 'MultiPolygon';
      target.arcs = [...before, ...moved];
    }
  }

  return geometries.map((g) => {
    const f = feature(topology, g);
    if (dissolve.has(g)) f.geometry = merge(topology, [g]);
    return f;
  });
}

// Prefecture features with the corrections' moves: polygons between prefectures, and the
// polygons that left a country's outline at the 50m scale into the prefectures named.
function correctPrefectures(prefectures, corrections, moves) {
  const features = prefectures.map((f) => ({ ...f, geometry: { type: 'MultiPolygon', coordinates: [...polygonsOf(f.geometry)] } }));
  const byCode = (code) => {
    const f = features.find((p) => p.properties.code === code);
    if (!f) throw new Error(`no prefecture ${code} for a border correction`);
    return f;
  };
  for (const correction of corrections) {
    const from = parseKey(correction.from);
    let moved;
    if (from.kind === 'prefecture') {
      const source = byCode(from.code);
      moved = [];
      const kept = [];
      for (const coordinates of source.geometry.coordinates) {
        if (insideBox(d3.geoCentroid({ type: 'Polygon', coordinates }), correction.box)) {
          moved.push(coordinates);
          moves.push(movedRecord(correction, 'prefectures', coordinates));
        } else {
          kept.push(coordinates);
        }
      }
      source.geometry = { type: 'MultiPolygon', coordinates: kept };
    } else {
      moved = moves.filter((m) => m.place === correction.place && m.scale === '50m').map((m) => m.coordinates);
    }
    for (const key of correction.to.map(parseKey).filter((k) => k.kind === 'prefecture')) {
      const target = byCode(key.code);
      target.geometry = { type: 'MultiPolygon', coordinates: [...target.geometry.coordinates, ...moved] };
    }
  }
  return features;
}

// The outlines every picture draws from: world-atlas countries at 50m and 110m and the
// prefectures, with the corrections applied. `moves` lists each polygon that moved.
export function correctedOutlines({ world50, world110, prefectures }, corrections = BORDER_CORRECTIONS) {
  const moves = [];
  const countries = correctCountries(world50, '50m', corrections, moves);
  const countries110 = correctCountries(world110, '110m', corrections, moves);
  return { countries, countries110, prefectures: correctPrefectures(prefectures, corrections, moves), moves };
}
