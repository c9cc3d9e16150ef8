// Times cubing.js's 4x4x4 random-state scramble (a reduction solver inside it) and prints one line
// per scramble: milliseconds and outer-block turns. Run by short_vs_cubingjs.sh.
import { randomScrambleForEvent } from "cubing/scramble";

const count = Number(process.argv[2] ?? 20);
const t0 = performance.now();
const first = await randomScrambleForEvent("444");
const firstMs = performance.now() - t0;
console.log(`first ${firstMs.toFixed(1)} ${first.toString().split(/\s+/).filter(Boolean).length}`);
for (let i = 0; i < count; i++) {
  const t = performance.now();
  const alg = await randomScrambleForEvent("444");
  const ms = performance.now() - t;
  console.log(`scramble ${ms.toFixed(1)} ${alg.toString().split(/\s+/).filter(Boolean).length}`);
}
process.exit(0);
