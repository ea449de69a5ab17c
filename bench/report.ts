// How every benchmark prints its figures: one line each, median and spread.
export interface Summary {
  median: number;
  p95: number;
  min: number;
  n: number;
}

export function summarize(samples: number[]): Summary {
  const sorted = [...samples].sort((a, b) => a - b);
  const at = (q: number) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? NaN;
  return { median: at(0.5), p95: at(0.95), min: sorted[0] ?? NaN, n: sorted.length };
}

export function report(name: string, s: Summary, unit: string): void {
  const f = (v: number) => v.toFixed(v < 10 ? 2 : 1);
  process.stdout.write(`bench: ${name}: median ${f(s.median)} ${unit}, p95 ${f(s.p95)} ${unit}, min ${f(s.min)} ${unit} (n=${s.n})\n`);
}
