#!/usr/bin/env node
// Draws data/Map/world.svg: one outline per country of the master world, merged from the public-domain Natural
// Earth boundaries (1:50m) and simplified. Each country is a <path> whose id is the country id.
//
// Run it from a scratch folder that holds the npm packages world-atlas and topojson-client, never from the
// repository:  NODE_PATH=/tmp/map/node_modules node tools/make-map.js
// The output is committed; the build does not run this.
"use strict";
const fs = require("fs");
const path = require("path");
const topojson = require("topojson-client");
const atlas = require("world-atlas/countries-50m.json");

// Which Natural Earth units make up each country of the world, by their names in the atlas.
const GROUPS = {
    canada: ["Canada", "St. Pierre and Miquelon"],
    usa: ["United States of America"],
    mexico: ["Mexico"],
    central_america: ["Guatemala", "Belize", "Honduras", "El Salvador", "Nicaragua", "Costa Rica", "Panama"],
    caribbean: ["Cuba", "Haiti", "Dominican Rep.", "Jamaica", "Puerto Rico", "Bahamas", "Trinidad and Tobago",
        "Barbados", "Saint Lucia", "St. Vin. and Gren.", "Grenada", "Dominica", "Antigua and Barb.",
        "St. Kitts and Nevis", "Cayman Is.", "Turks and Caicos Is.", "U.S. Virgin Is.", "British Virgin Is.",
        "Aruba", "Curaçao", "Anguilla", "Montserrat", "St-Martin", "Sint Maarten", "St-Barthélemy", "Bermuda"],
    greenland: ["Greenland"],
    colombia: ["Colombia", "Ecuador"],
    venezuela: ["Venezuela", "Guyana", "Suriname"],
    peru: ["Peru"],
    brazil: ["Brazil"],
    bolivia: ["Bolivia", "Paraguay"],
    argentina: ["Argentina", "Uruguay", "Falkland Is."],
    chile: ["Chile"],
    united_kingdom: ["United Kingdom", "Isle of Man", "Jersey", "Guernsey"],
    ireland: ["Ireland"],
    france: ["France", "Monaco", "Andorra"],
    iberia: ["Spain", "Portugal"],
    italy: ["Italy", "San Marino", "Vatican", "Malta"],
    germany: ["Germany"],
    benelux: ["Netherlands", "Belgium", "Luxembourg"],
    scandinavia: ["Norway", "Sweden", "Finland", "Denmark", "Iceland", "Åland", "Faeroe Is."],
    central_european_states: ["Poland", "Czechia", "Slovakia", "Hungary", "Austria", "Switzerland", "Liechtenstein"],
    eastern_europe: ["Ukraine", "Belarus", "Moldova", "Estonia", "Latvia", "Lithuania"],
    balkans: ["Slovenia", "Croatia", "Bosnia and Herz.", "Serbia", "Montenegro", "Kosovo", "Macedonia", "Albania",
        "Romania", "Bulgaria"],
    greece: ["Greece", "Cyprus", "N. Cyprus"],
    turkey: ["Turkey"],
    russia: ["Russia"],
    caucasus: ["Georgia", "Armenia", "Azerbaijan"],
    kazakhstan: ["Kazakhstan"],
    central_asia: ["Uzbekistan", "Turkmenistan", "Kyrgyzstan", "Tajikistan", "Afghanistan"],
    pakistan: ["Pakistan"],
    iran: ["Iran"],
    levant: ["Iraq", "Syria", "Lebanon", "Israel", "Palestine", "Jordan"],
    arabia: ["Saudi Arabia", "Yemen", "Oman", "United Arab Emirates", "Qatar", "Bahrain", "Kuwait"],
    india: ["India", "Bangladesh", "Nepal", "Bhutan", "Sri Lanka", "Siachen Glacier", "Maldives"],
    china: ["China", "Hong Kong", "Macao"],
    mongolia: ["Mongolia"],
    korea: ["South Korea", "North Korea"],
    japan: ["Japan"],
    taiwan: ["Taiwan"],
    indochina: ["Myanmar", "Thailand", "Laos", "Cambodia", "Vietnam"],
    malaysia: ["Malaysia", "Singapore", "Brunei"],
    indonesia: ["Indonesia", "Timor-Leste"],
    philippines: ["Philippines"],
    australia: ["Australia"],
    new_zealand: ["New Zealand"],
    melanesia: ["Papua New Guinea", "Solomon Is.", "Vanuatu", "Fiji", "New Caledonia"],
    egypt: ["Egypt"],
    maghreb: ["Morocco", "W. Sahara", "Algeria", "Tunisia", "Libya"],
    sahel: ["Mauritania", "Mali", "Niger", "Chad", "Burkina Faso"],
    west_africa: ["Senegal", "Gambia", "Guinea-Bissau", "Guinea", "Sierra Leone", "Liberia", "Côte d'Ivoire",
        "Ghana", "Togo", "Benin", "Cabo Verde"],
    nigeria: ["Nigeria"],
    sudan: ["Sudan", "S. Sudan"],
    horn_of_africa: ["Ethiopia", "Eritrea", "Djibouti", "Somalia", "Somaliland"],
    east_africa: ["Kenya", "Uganda", "Tanzania", "Rwanda", "Burundi"],
    central_africa: ["Cameroon", "Central African Rep.", "Congo", "Dem. Rep. Congo", "Gabon", "Eq. Guinea",
        "São Tomé and Principe"],
    southern_africa: ["Angola", "Zambia", "Zimbabwe", "Malawi", "Mozambique", "Namibia", "Botswana"],
    south_africa: ["South Africa", "Lesotho", "eSwatini"],
    madagascar: ["Madagascar", "Comoros", "Mauritius"],
};

// Miller cylindrical, cropped to the inhabited latitudes; x from 0 to WIDTH.
const WIDTH = 2000;
const NORTH = 84;
const SOUTH = -57;
function miller(lat) {
    return 1.25 * Math.log(Math.tan(Math.PI / 4 + 0.4 * (lat * Math.PI / 180)));
}
const TOP = miller(NORTH);
const SCALE = WIDTH / (2 * Math.PI);
const HEIGHT = Math.round((TOP - miller(SOUTH)) * SCALE);
function project([lon, lat]) {
    const clamped = Math.max(SOUTH, Math.min(NORTH, lat));
    return [(lon + 180) / 360 * WIDTH, (TOP - miller(clamped)) * SCALE];
}

// Douglas-Peucker on a closed ring, split at the point farthest from its start so that no span is degenerate.
function simplify(ring, tolerance) {
    if (ring.length < 4)
        return ring;
    let far = 0, farthest = -1;
    ring.forEach(([x, y], i) => {
        const d = Math.hypot(x - ring[0][0], y - ring[0][1]);
        if (d > farthest) {
            farthest = d;
            far = i;
        }
    });
    const first = simplifyLine(ring.slice(0, far + 1), tolerance);
    const second = simplifyLine(ring.slice(far), tolerance);
    return first.concat(second.slice(1));
}

function simplifyLine(points, tolerance) {
    if (points.length < 3)
        return points;
    const keep = new Uint8Array(points.length);
    keep[0] = keep[points.length - 1] = 1;
    const stack = [[0, points.length - 1]];
    while (stack.length) {
        const [a, b] = stack.pop();
        const [ax, ay] = points[a], [bx, by] = points[b];
        const dx = bx - ax, dy = by - ay, length = Math.hypot(dx, dy) || 1e-9;
        let worst = -1, index = -1;
        for (let i = a + 1; i < b; i++) {
            const d = Math.abs((points[i][0] - ax) * dy - (points[i][1] - ay) * dx) / length;
            if (d > worst) {
                worst = d;
                index = i;
            }
        }
        if (worst > tolerance) {
            keep[index] = 1;
            stack.push([a, index], [index, b]);
        }
    }
    return points.filter((_, i) => keep[i]);
}

function unwrap(ring) {
    const out = [ring[0].slice()];
    for (let i = 1; i < ring.length; i++) {
        let lon = ring[i][0];
        const previous = out[i - 1][0];
        while (lon - previous > 180)
            lon -= 360;
        while (lon - previous < -180)
            lon += 360;
        out.push([lon, ring[i][1]]);
    }
    return out;
}

function area(ring) {
    let sum = 0;
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++)
        sum += (ring[j][0] + ring[i][0]) * (ring[j][1] - ring[i][1]);
    return sum / 2;
}

function inside(point, ring) {
    let hit = false;
    for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
        const [xi, yi] = ring[i], [xj, yj] = ring[j];
        if ((yi > point[1]) !== (yj > point[1]) && point[0] < (xj - xi) * (point[1] - yi) / (yj - yi) + xi)
            hit = !hit;
    }
    return hit;
}

// The widest horizontal run through a ring, tried on many rows and favouring the middle ones: its centre and ends.
function widestRun(ring) {
    const ys = ring.map(p => p[1]);
    const top = Math.min(...ys), bottom = Math.max(...ys);
    let best = null, bestWidth = -1;
    for (let k = 1; k < 40; k++) {
        const y = top + (bottom - top) * k / 40;
        const xs = [];
        for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
            const [xi, yi] = ring[i], [xj, yj] = ring[j];
            if ((yi > y) !== (yj > y))
                xs.push((xj - xi) * (y - yi) / (yj - yi) + xi);
        }
        xs.sort((a, b) => a - b);
        for (let i = 0; i + 1 < xs.length; i += 2) {
            const width = xs[i + 1] - xs[i];
            const centred = width * (1 - Math.abs(k - 20) / 40);
            if (centred > bestWidth) {
                bestWidth = centred;
                best = {centre: [(xs[i] + xs[i + 1]) / 2, y], left: xs[i], right: xs[i + 1]};
            }
        }
    }
    return best;
}

const byName = new Map(atlas.objects.countries.geometries.map(g => [g.properties.name, g]));
const used = new Set();
const out = [];
const anchors = {};
for (const [id, names] of Object.entries(GROUPS)) {
    const geometries = names.map(name => {
        const g = byName.get(name);
        if (!g)
            throw new Error(`no unit named ${name}`);
        used.add(name);
        return g;
    });
    const merged = topojson.merge(atlas, geometries);
    const rings = [];
    let largest = null;
    for (const polygon of merged.coordinates) {
        polygon.forEach((ring, index) => {
            // A ring that crosses the date line is made continuous and drawn twice, once beyond each edge, so
            // that no edge spans the whole map; the view box cuts off what lies outside.
            const continuous = unwrap(ring);
            const lons = continuous.map(p => p[0]);
            const copies = [0];
            if (Math.max(...lons) > 180)
                copies.push(-360);
            if (Math.min(...lons) < -180)
                copies.push(360);
            for (const shift of copies) {
                const projected = continuous.map(([lon, lat]) => project([lon + shift, lat]));
                const simplified = simplify(projected, 0.9);
                const a = Math.abs(area(simplified));
                if (simplified.length < 4 || (a < 6 && index === 0 && rings.length > 0))
                    continue;
                rings.push(simplified);
                // The anchor lies in the largest outer ring as drawn in place, not in a copy beyond an edge.
                if (index === 0 && shift === 0 && (!largest || a > Math.abs(area(largest))))
                    largest = simplified;
            }
        });
    }
    const d = rings.map(r => "M" + r.slice(0, -1).map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`).join("L") + "Z")
        .join("");
    out.push(`<path id="${id}" d="${d}"/>`);
    if (!largest)
        throw new Error(`no outline for ${id}`);
    // The special building at the heart of the country; the airport and the fort halfway to either end of its run.
    const run = widestRun(largest);
    const [cx, cy] = run.centre;
    const points = [run.centre, [(run.left + cx) / 2, cy], [(run.right + cx) / 2, cy]];
    anchors[id] = points.map(p => p.map(v => Math.round(v)));
    for (const p of points)
        if (!inside(p, largest))
            console.error(`a point of ${id} is outside its outline`);
}
const left = atlas.objects.countries.geometries.map(g => g.properties.name).filter(n => !used.has(n));
console.error("units left out: " + left.join(", "));

const svg = `<?xml version="1.0" encoding="UTF-8"?>
<!-- The countries of the master world, one path each, from Natural Earth (public domain). -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${WIDTH} ${HEIGHT}" width="${WIDTH}" height="${HEIGHT}">
<g fill="#3d5a80" stroke="#98c1d9" stroke-width="0.8" stroke-linejoin="round">
${out.join("\n")}
</g>
</svg>
`;
const target = path.join(__dirname, "..", "data", "Map");
fs.mkdirSync(target, {recursive: true});
fs.writeFileSync(path.join(target, "world.svg"), svg);
// The anchors are printed for the country list: three points inside each country, in map units.
console.log(JSON.stringify(anchors));
