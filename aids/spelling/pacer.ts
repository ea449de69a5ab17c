// Spacing of requests to a LanguageTool server: at least 3.2 s between starts,
// and no more than a byte budget per minute, so the public service's published
// limit holds even when every request is full.

export const REQUEST_GAP_MS = 3200;
export const BYTES_PER_MINUTE = 75_000;
const MINUTE = 60_000;

export interface Pacer {
  /** Resolves when a request of `bytes` may start, and counts it as started. */
  wait(bytes: number): Promise<void>;
}

export function createPacer(now: () => number, sleep: (ms: number) => Promise<void>, budget = BYTES_PER_MINUTE): Pacer {
  let lastStart = -Infinity;
  const sent: { at: number; bytes: number }[] = [];
  let queue = Promise.resolve();
  const delayFor = (bytes: number): number => {
    const t = now();
    while (sent.length > 0 && sent[0]!.at <= t - MINUTE) sent.shift();
    let delay = Math.max(0, lastStart + REQUEST_GAP_MS - t);
    let used = sent.reduce((sum, s) => sum + s.bytes, 0);
    // Wait for the oldest requests to leave the window until this one fits; a
    // request larger than the whole budget goes alone.
    for (const s of sent) {
      if (used + bytes <= budget) break;
      used -= s.bytes;
      delay = Math.max(delay, s.at + MINUTE - t);
    }
    return delay;
  };
  return {
    wait(bytes) {
      const turn = queue.then(async () => {
        for (let delay = delayFor(bytes); delay > 0; delay = delayFor(bytes)) await sleep(delay);
        lastStart = now();
        sent.push({ at: lastStart, bytes });
      });
      queue = turn.catch(() => undefined);
      return turn;
    },
  };
}
