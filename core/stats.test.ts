import { expect, it } from "vitest";
import { dayKey, hourKey, recordActiveSeconds, recordWordChange } from "./stats";
import { emptyStats } from "./stats";

it("keys days and hours by local time, zero-padded", () => {
  const time = new Date(2026, 0, 5, 7, 59).getTime();
  expect(dayKey(time)).toBe("2026-01-05");
  expect(hourKey(time)).toBe("2026-01-05T07");
  expect(hourKey(new Date(2026, 11, 31, 23, 0).getTime())).toBe("2026-12-31T23");
});

it("adds to the hour's bucket and takes the day's total only when asked to", () => {
  const at = new Date(2026, 4, 3, 10, 5).getTime();
  let stats = recordWordChange(emptyStats(), at, 2, 120);
  stats = recordWordChange(stats, at + 60_000, -40, 80);
  expect(stats.buckets).toEqual({ "2026-05-03T10": { s: 0, a: 2, r: 40 } });
  expect(stats.daily).toEqual({ "2026-05-03": 80 });
  // Active time keeps a total already taken that day: no words changed.
  stats = recordActiveSeconds(stats, at, 15, () => 999);
  expect(stats.daily).toEqual({ "2026-05-03": 80 });
  const nextDay = recordActiveSeconds(stats, at + 86_400_000, 15, () => 80);
  expect(nextDay.daily["2026-05-04"]).toBe(80);
  expect(nextDay.buckets["2026-05-04T10"]).toEqual({ s: 15, a: 0, r: 0 });
});
