// A model environment for tests: a settable clock and identifiers that follow
// one another, so results can be compared exactly.
import { newId, type RandomBytes } from "./ids";
import type { ModelEnv } from "./thesisTypes";

export function countingBytes(): RandomBytes {
  let next = 0;
  return (count) => Uint8Array.from({ length: count }, () => next++ & 255);
}

export interface TestEnv extends ModelEnv {
  setNow(time: number): void;
}

export function testEnv(start = Date.UTC(2026, 4, 3, 10), academicYear = "2025/26"): TestEnv {
  let time = start;
  const bytes = countingBytes();
  return {
    now: () => time,
    newId: () => newId(bytes),
    academicYear,
    setNow: (t) => {
      time = t;
    },
  };
}
