// How every benchmark prints its figures: one line each, with how many samples the
// figure stands on, their median, their 95th percentile and the worst of them.
import { availableParallelism, loadavg } from "node:os";

export interface Summary {
  n: number;
  median: number;
  p95: number;
  max: number;
}

export function summarize(samples: number[]): Summary {
  const sorted = [...samples].sort((a, b) => a - b);
  const n = sorted.length;
  // Nearest rank: every figure printed is one that was actually measured.
  const rank = (q: number) => sorted[Math.max(0, Math.ceil(q * n) - 1)] ?? NaN;
  return { n, median: rank(0.5), p95: rank(0.95), max: sorted[n - 1] ?? NaN };
}

const f = (v: number) => v.toFixed(Math.abs(v) < 10 ? 2 : 1);

export function report(name: string, s: Summary, unit: string): void {
  if (s.n === 0) {
    note(`${name}: n=0, no samples`);
    return;
  }
  note(`${name}: n=${s.n}, median ${f(s.median)} ${unit}, p95 ${f(s.p95)} ${unit}, max ${f(s.max)} ${unit}`);
}

/** How many times the app's figure is the bare editor's, at the median and at the 95th percentile. */
export function reportRatio(name: string, app: Summary, bare: Summary, unit: string): void {
  const ratio = (a: number, b: number) => (Number.isFinite(a / b) ? (a / b).toFixed(2) : "n/a");
  note(
    `${name}, app / bare: median ${ratio(app.median, bare.median)} (${f(app.median)} / ${f(bare.median)} ${unit}), ` +
      `p95 ${ratio(app.p95, bare.p95)} (${f(app.p95)} / ${f(bare.p95)} ${unit}) (n=${app.n} / ${bare.n})`,
  );
}

/** Each run of `work` timed on its own, one after another. */
export async function timeRuns(runs: number, work: () => unknown): Promise<number[]> {
  const samples: number[] = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    await work();
    samples.push(performance.now() - start);
  }
  return samples;
}

/** A line that is not a timing: a count, a size, what the run contained. */
export function note(text: string): void {
  process.stdout.write(`bench: ${text}\n`);
}

/** Every figure scales with what else the machine is doing: the load beside them. */
export function machineLoad(when: string): void {
  note(`machine ${when}: load average ${loadavg()[0]!.toFixed(1)} on ${availableParallelism()} cores`);
}
