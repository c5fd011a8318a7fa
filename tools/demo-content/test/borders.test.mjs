// The corrected outlines: disputed and special places, one point each, must fall in the
// outlines a Japanese school atlas puts them in, and the places around them must stay put.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import * as d3 from 'd3-geo';
import { BORDER_CORRECTIONS, correctedOutlines } from '../lib/border-corrections.mjs';
import { shapes } from '../lib/geo.mjs';

// Outline keys: "country <id>" is world-atlas at 50m (photographs, red outlines), "globe <id>"
// the 110m countries of the locator globe, "prefecture <code>" a prefecture.
function outlines(key) {
  const s = shapes();
  const [kind, code] = key.split(' ');
  const found = {
    country: () => s.countries.filter((c) => c.id === code),
    globe: () => s.countries110.filter((c) => c.id === code),
    prefecture: () => s.prefectures.filter((p) => p.properties.code === code),
  }[kind]();
  assert.ok(found.length > 0, `no outline ${key}`);
  return found;
}

const contains = (key, point) => outlines(key).some((f) => d3.geoContains(f, point));

const PLACES = [
  // The Northern Territories: Hokkaido's and Japan's, not Russia's.
  { name: '択捉島', point: [147.88, 45.1], in: ['prefecture JP-01', 'country 392'], out: ['country 643'] },
  { name: '国後島', point: [145.9, 44.1], in: ['prefecture JP-01', 'country 392'], out: ['country 643'] },
  { name: '色丹島', point: [146.75, 43.8], in: ['prefecture JP-01', 'country 392'], out: ['country 643'] },
  { name: '歯舞群島（志発島）', point: [146.06, 43.43], in: ['prefecture JP-01', 'country 392'], out: ['country 643'] },
  { name: '札幌', point: [141.35, 43.06], in: ['prefecture JP-01', 'country 392'], out: ['country 643'] },
  // The rest of the Kurils and Sakhalin stay Russian.
  { name: '得撫島', point: [150.0, 45.9], in: ['country 643'], out: ['prefecture JP-01', 'country 392'] },
  { name: 'ユジノサハリンスク', point: [142.74, 46.96], in: ['country 643', 'globe 643'], out: ['prefecture JP-01', 'country 392'] },
  // Crimea: Ukraine's, on the photographs and on the globe.
  { name: 'シンフェロポリ', point: [34.1, 44.95], in: ['country 804', 'globe 804'], out: ['country 643', 'globe 643'] },
  { name: 'セバストポリ', point: [33.52, 44.6], in: ['country 804', 'globe 804'], out: ['country 643', 'globe 643'] },
  { name: 'ケルチ', point: [36.47, 45.36], in: ['country 804', 'globe 804'], out: ['country 643', 'globe 643'] },
  { name: 'キーウ', point: [30.52, 50.45], in: ['country 804', 'globe 804'], out: ['country 643', 'globe 643'] },
  { name: 'モスクワ', point: [37.62, 55.75], in: ['country 643', 'globe 643'], out: ['country 804', 'globe 804'] },
  // The Amami Islands: Kagoshima's, not Okinawa's.
  { name: '奄美大島（名瀬）', point: [129.49, 28.38], in: ['prefecture JP-46'], out: ['prefecture JP-47'] },
  { name: '喜界島', point: [129.98, 28.32], in: ['prefecture JP-46'], out: ['prefecture JP-47'] },
  { name: '徳之島', point: [128.95, 27.78], in: ['prefecture JP-46'], out: ['prefecture JP-47'] },
  { name: '沖永良部島', point: [128.6, 27.37], in: ['prefecture JP-46'], out: ['prefecture JP-47'] },
  { name: '与論島', point: [128.43, 27.04], in: ['prefecture JP-46'], out: ['prefecture JP-47'] },
  { name: '鹿児島市', point: [130.56, 31.6], in: ['prefecture JP-46'], out: ['prefecture JP-47'] },
  // Okinawa keeps its own islands, the Senkakus among them.
  { name: '那覇', point: [127.68, 26.21], in: ['prefecture JP-47'], out: ['prefecture JP-46'] },
  { name: '伊平屋島', point: [127.96, 27.04], in: ['prefecture JP-47'], out: ['prefecture JP-46'] },
  { name: '硫黄鳥島', point: [128.237, 27.857], in: ['prefecture JP-47'], out: ['prefecture JP-46'] },
  { name: '尖閣諸島（魚釣島）', point: [123.527, 25.766], in: ['prefecture JP-47'], out: ['prefecture JP-46', 'country 156', 'country 158'] },
  { name: '尖閣諸島（大正島）', point: [124.567, 25.896], in: ['prefecture JP-47'], out: ['prefecture JP-46', 'country 156', 'country 158'] },
  // Taiwan is drawn on its own, not as part of China.
  { name: '台北', point: [121.56, 25.04], in: ['country 158'], out: ['country 156'] },
  { name: '台湾の中央', point: [121.0, 23.7], in: ['country 158'], out: ['country 156', 'globe 156'] },
  { name: '北京', point: [116.4, 39.9], in: ['country 156', 'globe 156'], out: ['country 158'] },
];

test('each place lies in the outlines that own it and in no other', async (t) => {
  for (const place of PLACES) {
    await t.test(place.name, () => {
      for (const key of place.in) assert.ok(contains(key, place.point), `${place.name} should lie in ${key}`);
      for (const key of place.out) assert.ok(!contains(key, place.point), `${place.name} should not lie in ${key}`);
    });
  }
});

// What each correction moves adds up to the place's area (about: the outlines are coarse),
// so a box that misses an island or takes in a neighbour's shows.
const MOVED_AREAS = [
  { place: BORDER_CORRECTIONS[0].place, scale: '50m', polygons: 6, km2: 4996 },
  { place: BORDER_CORRECTIONS[1].place, scale: '50m', polygons: 1, km2: 27000 },
  { place: BORDER_CORRECTIONS[1].place, scale: '110m', polygons: 1, km2: 27000 },
  { place: BORDER_CORRECTIONS[2].place, scale: 'prefectures', polygons: 6, km2: 1231 },
];

test('each correction moves the polygons of its place and nothing else', () => {
  const { moves } = shapes();
  for (const expected of MOVED_AREAS) {
    const moved = moves.filter((m) => m.place === expected.place && m.scale === expected.scale);
    const km2 = moved.reduce((sum, m) => sum + m.areaKm2, 0);
    const label = `${expected.place} at ${expected.scale}: ${moved.length} polygons, ${km2.toFixed(0)} km2`;
    assert.equal(moved.length, expected.polygons, label);
    assert.ok(Math.abs(km2 - expected.km2) < expected.km2 * 0.12, label);
  }
  assert.equal(moves.length, MOVED_AREAS.reduce((sum, e) => sum + e.polygons, 0));
});

test('Crimea and the Ukrainian mainland are one polygon: no border is drawn across the isthmus', () => {
  for (const key of ['country 804', 'globe 804']) {
    const [ukraine] = outlines(key);
    const polygonWith = (point) => ukraine.geometry.coordinates.findIndex(
      (coordinates) => d3.geoContains({ type: 'Polygon', coordinates }, point));
    const simferopol = polygonWith([34.1, 44.95]);
    assert.ok(simferopol >= 0, key);
    assert.equal(simferopol, polygonWith([30.52, 50.45]), `${key}: Crimea is a polygon of its own`);
  }
});

// A small world made at test time, in d3's winding (exterior rings clockwise): country 1 owns
// a square [1,2]x[0,1] that touches country 2's square [0,1]x[0,1] along x = 1, and an island
// [5,6]x[5,6]; country 3 is an island [10,11]x[0,1]. Prefecture P-1 holds two islands.
function smallWorld() {
  const topology = {
    type: 'Topology',
    arcs: [
      [[1, 1], [2, 1], [2, 0], [1, 0]],
      [[1, 0], [1, 1]], // the shared edge
      [[1, 0], [0, 0], [0, 1], [1, 1]],
      [[5, 5], [5, 6], [6, 6], [6, 5], [5, 5]],
      [[10, 0], [10, 1], [11, 1], [11, 0], [10, 0]],
    ],
    objects: {
      countries: {
        type: 'GeometryCollection',
        geometries: [
          { type: 'MultiPolygon', id: '1', arcs: [[[1, 0]], [[3]]] },
          { type: 'Polygon', id: '2', arcs: [[2, ~1]] },
          { type: 'Polygon', id: '3', arcs: [[4]] },
        ],
      },
    },
  };
  const square = (x, y) => [[[x, y], [x, y + 1], [x + 1, y + 1], [x + 1, y], [x, y]]];
  const prefectures = [
    { type: 'Feature', properties: { code: 'P-1' }, geometry: { type: 'MultiPolygon', coordinates: [square(20, 0), square(30, 0)] } },
    { type: 'Feature', properties: { code: 'P-2' }, geometry: { type: 'MultiPolygon', coordinates: [square(40, 0)] } },
  ];
  return { world50: topology, world110: topology, prefectures };
}

const SMALL_CORRECTIONS = [
  { place: 'touching', from: 'country 1', to: ['country 2'], box: [1.2, 0.2, 1.8, 0.8] },
  { place: 'island', from: 'country 1', to: ['country 3', 'prefecture P-2'], box: [5, 5, 6, 6] },
  { place: 'prefecture island', from: 'prefecture P-1', to: ['prefecture P-2'], box: [29, -1, 32, 2] },
];

test('a moved polygon that touches its new outline merges with it; an island joins as it is', () => {
  const { countries, prefectures, moves } = correctedOutlines(smallWorld(), SMALL_CORRECTIONS);
  const country = (id) => countries.find((c) => c.id === id);
  const prefecture = (code) => prefectures.find((p) => p.properties.code === code);
  const unitArea = d3.geoArea({ type: 'Polygon', coordinates: [[[0, 0], [0, 1], [1, 1], [1, 0], [0, 0]]] });
  const areaIn = (f) => d3.geoArea(f) / unitArea;

  // Country 2 becomes one ring around both squares: no border left between them.
  const two = country('2').geometry;
  assert.equal(two.type, 'MultiPolygon');
  assert.deepEqual(two.coordinates.map((polygon) => polygon.length), [1]);
  assert.ok(Math.abs(areaIn(country('2')) - 2) < 0.01);
  assert.ok(d3.geoContains(country('2'), [1.5, 0.5]));
  assert.ok(d3.geoContains(country('2'), [0.5, 0.5]));

  // Country 1 has given away both of its polygons.
  assert.deepEqual(country('1').geometry.coordinates, []);

  // The island joins country 3 and the prefecture unmerged, as a second polygon.
  assert.equal(country('3').geometry.coordinates.length, 2);
  assert.ok(d3.geoContains(country('3'), [5.5, 5.5]));
  assert.ok(d3.geoContains(country('3'), [10.5, 0.5]));
  assert.ok(d3.geoContains(prefecture('P-2'), [5.5, 5.5]));

  // Between prefectures: only the island in the box moves.
  assert.ok(d3.geoContains(prefecture('P-1'), [20.5, 0.5]));
  assert.ok(!d3.geoContains(prefecture('P-1'), [30.5, 0.5]));
  assert.ok(d3.geoContains(prefecture('P-2'), [30.5, 0.5]));
  assert.ok(d3.geoContains(prefecture('P-2'), [40.5, 0.5]));

  // Both scales are corrected (the same small world stands for both here).
  assert.deepEqual(moves.map((m) => `${m.place} ${m.scale}`), [
    'touching 50m', 'island 50m', 'touching 110m', 'island 110m', 'prefecture island prefectures',
  ]);
});

test('the source outlines are left as they were', () => {
  const world = smallWorld();
  const before = JSON.stringify(world);
  correctedOutlines(world, SMALL_CORRECTIONS);
  assert.equal(JSON.stringify(world), before);
});
