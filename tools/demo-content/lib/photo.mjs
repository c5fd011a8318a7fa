// The "photograph" of a place: its outline filled and shaded like a relief over the sea, with
// the land around it muted. Every place gets its own hue and relief texture, so that six
// pictures side by side differ in shape first, and in colour only as a help.
import { placeHue } from 'vorn-make-quiz/lib/album-pictures.mjs';
import { PHOTO_HEIGHT, PHOTO_WIDTH } from 'vorn-make-quiz/lib/author-pictures.mjs';
import { hsl, svgDocument } from 'vorn-make-quiz/lib/svg.mjs';
import { d3, near, outlineOf, photoProjection, separatePaths, shapes, viewRadius } from './geo.mjs';

// The place's own hue (the one of its photo frame too), kept in one band of lightness and
// saturation for one style; the hues skip the blues of the sea so that no place sinks into it.
export function placeColour(id) {
  const hue = placeHue(id);
  return { fill: hsl(hue, 0.5, 0.56), coast: hsl(hue, 0.55, 0.28), hue };
}

function graticule(path) {
  return (
    `<path d="${path(d3.geoGraticule().step([5, 5])())}" fill="none" stroke="#ffffff" ` +
    'stroke-opacity="0.16" stroke-width="0.8"/>'
  );
}

export function photoSvg(place) {
  const W = PHOTO_WIDTH;
  const H = PHOTO_HEIGHT;
  const f = outlineOf(place);
  const projection = photoProjection(place, f, W, H, 70);
  const path = d3.geoPath(projection);
  const s = shapes();
  const { fill, coast } = placeColour(place.id);

  const { centre, radius } = viewRadius(projection, W, H);
  const around =
    place.kind === 'prefecture'
      ? [...s.countriesButJapan, ...s.prefectures.filter((p) => p !== f)]
      : s.countries.filter((c) => c !== f);
  const others = separatePaths(near(around, centre, radius), path);
  const own = path(f);

  const defs = `
    <linearGradient id="sea" x1="0" y1="0" x2="0.4" y2="1">
      <stop offset="0" stop-color="#2f6f95"/><stop offset="1" stop-color="#173f5f"/>
    </linearGradient>
    <radialGradient id="glow" cx="0.5" cy="0.45" r="0.7">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.18"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
    <filter id="waves" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency="0.004 0.03" numOctaves="2" seed="${place.id}"/>
      <feColorMatrix values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 0.10 0"/>
    </filter>
    <filter id="relief" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="7" result="slope"/>
      <feTurbulence type="fractalNoise" baseFrequency="0.018" numOctaves="5" seed="${place.id + 200}" result="noise"/>
      <!-- Kept below 1 everywhere: a height clamped flat lights up as hard-edged squares. -->
      <feComposite in="slope" in2="noise" operator="arithmetic" k2="0.5" k3="0.45" result="height"/>
      <feDiffuseLighting in="height" surfaceScale="9" diffuseConstant="1.05" lighting-color="#ffffff" result="light">
        <feDistantLight azimuth="235" elevation="38"/>
      </feDiffuseLighting>
      <feComposite in="light" in2="SourceGraphic" operator="arithmetic" k1="1.15" k4="0.02" result="lit"/>
      <feComposite in="lit" in2="SourceAlpha" operator="in"/>
    </filter>
    <filter id="lift" x="-10%" y="-10%" width="120%" height="120%">
      <feDropShadow dx="5" dy="7" stdDeviation="5" flood-color="#06131f" flood-opacity="0.55"/>
    </filter>
    <filter id="mutedLand" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency="0.05" numOctaves="2" seed="11" result="grain"/>
      <feColorMatrix in="grain" values="0 0 0 0 0.4  0 0 0 0 0.36  0 0 0 0 0.3  0 0 0 0.12 0" result="tint"/>
      <feComposite in="tint" in2="SourceGraphic" operator="in" result="grainOnLand"/>
      <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="grainOnLand"/></feMerge>
    </filter>`;

  const body = `
    <rect width="${W}" height="${H}" fill="url(#sea)"/>
    <rect width="${W}" height="${H}" filter="url(#waves)"/>
    ${graticule(path)}
    <g filter="url(#mutedLand)">
      <g fill="#cfc8b4" stroke="#a39a83" stroke-width="0.8" stroke-linejoin="round">${others}</g>
    </g>
    <path d="${own}" fill="${coast}" filter="url(#lift)"/>
    <path d="${own}" fill="${fill}" filter="url(#relief)"/>
    <path d="${own}" fill="none" stroke="${coast}" stroke-width="1.6" stroke-linejoin="round"/>
    <rect width="${W}" height="${H}" fill="url(#glow)"/>
    <!-- A dark edge keeps side-by-side choices apart when they are scaled down. -->
    <rect x="3" y="3" width="${W - 6}" height="${H - 6}" fill="none" stroke="#1c2633" stroke-width="6"/>
    <rect x="7" y="7" width="${W - 14}" height="${H - 14}" fill="none" stroke="#f6f1e4" stroke-opacity="0.6" stroke-width="2"/>`;
  return svgDocument(W, H, body, defs);
}
