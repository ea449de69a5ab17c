import { describe, expect, it } from "vitest";
import { clampOffset, dragStarted, dropIndex, keyTarget, rowShift, type RowBox } from "./chapterDrag";

// Four rows of 30 px with the list starting at 100.
const rows: RowBox[] = [0, 1, 2, 3].map((i) => ({ top: 100 + i * 30, height: 30 }));

describe("starting a drag", () => {
  it.each([
    [0, 3, false],
    [3, 0, false],
    [0, 4, true],
    [-4, 0, true],
    [3, 3, true],
  ])("a move of (%i, %i) px starts one: %s", (dx, dy, started) => {
    expect(dragStarted(10, 10, 10 + dx, 10 + dy)).toBe(started);
  });
});

describe("the dragged row stays inside the list", () => {
  it.each([
    [1, -500, -30],
    [1, 500, 60],
    [0, -1, 0],
    [3, 1, 0],
    [2, 12, 12],
  ])("row %i dragged by %i is painted at %i", (from, offset, painted) => {
    expect(clampOffset(rows, from, offset)).toBe(painted);
  });
});

describe("where a row lands", () => {
  it.each([
    ["stays when barely moved", 1, 10, 1],
    ["lands on the row its middle covers", 1, 31, 2],
    ["goes up to the first row", 2, -60, 0],
    ["never past the last row", 0, 10_000, 3],
    ["never above the first row", 3, -10_000, 0],
  ])("%s", (_case, from, offset, to) => {
    expect(dropIndex(rows, from, offset)).toBe(to);
  });

  it("makes room: rows between the old and the new place shift towards the gap", () => {
    expect([0, 1, 2, 3].map((i) => rowShift(i, 0, 2))).toEqual([0, -1, -1, 0]);
    expect([0, 1, 2, 3].map((i) => rowShift(i, 3, 1))).toEqual([0, 1, 1, 0]);
    expect([0, 1, 2, 3].map((i) => rowShift(i, 2, 2))).toEqual([0, 0, 0, 0]);
  });
});

describe("keyboard drag", () => {
  it.each([
    ["ArrowUp", 2, 1],
    ["ArrowUp", 0, 0],
    ["ArrowDown", 2, 3],
    ["ArrowDown", 3, 3],
    ["Home", 2, 0],
    ["End", 1, 3],
    ["a", 1, null],
  ])("%s from %i → %s", (key, target, next) => {
    expect(keyTarget(key, target, 4)).toBe(next);
  });
});
