import { describe, expect, it } from "vitest";
import { chapter, figure, p, text } from "../testNodes";
import { cachedEstimate, chapterSize, daysToDeadline, deadlineText, progress, sizeText } from "./chapterSizes";

const words = (n: number) => Array.from({ length: n }, () => "parola").join(" ");

describe("a chapter's size", () => {
  const c = chapter("c", "", true, p(text(words(400))), figure("f"));

  it("takes measured pages only while the words are those measured", () => {
    expect(chapterSize(c, 330, undefined)).toEqual({ words: 400, pages: 2, measured: false });
    expect(chapterSize(c, 330, { words: 400, pages: 5 })).toEqual({ words: 400, pages: 5, measured: true });
    expect(chapterSize(c, 330, { words: 399, pages: 5 })).toEqual({ words: 400, pages: 2, measured: false });
  });

  it("is estimated again for a new words-per-page value but not for the same chapter object", () => {
    const first = cachedEstimate(c, 330);
    expect(cachedEstimate(c, 330)).toBe(first);
    expect(cachedEstimate(c, 120).pages).toBe(4);
  });

  it.each([
    [{ words: 1, pages: 1, measured: false }, "~1 pag. · 1 parola"],
    [{ words: 12345, pages: 38, measured: false }, "~38 pagg. · 12.345 parole"],
    [{ words: 0, pages: 1, measured: true }, "1 pag. · 0 parole"],
  ])("%j reads %j", (size, shown) => {
    expect(sizeText(size, "it-IT")).toBe(shown);
  });

  it("groups digits as the locale does", () => {
    expect(sizeText({ words: 12345, pages: 2, measured: true }, "en-GB")).toBe("2 pagg. · 12,345 parole");
  });
});

describe("progress", () => {
  const sizes = [
    { words: 900, pages: 3, measured: false },
    { words: 600, pages: 4, measured: true },
  ];
  it.each([
    [0, null],
    [3000, 50],
    [1000, 100],
    [7000, 21],
  ])("goal %i → %s %", (goal, percent) => {
    expect(progress(sizes, goal)).toEqual({ words: 1500, pages: 7, percent });
  });
});

describe("the deadline", () => {
  const at = (iso: string) => Date.parse(iso);
  it.each([
    ["the day itself, at midnight", "2026-06-30T00:00:00Z", 0, "Consegna oggi"],
    ["the day itself, in the evening", "2026-06-30T22:00:00Z", 0, "Consegna oggi"],
    ["the day before, any hour", "2026-06-29T00:00:01Z", 1, "1 giorni alla consegna"],
    ["the day before, at midnight", "2026-06-29T00:00:00Z", 1, "1 giorni alla consegna"],
    ["a fortnight earlier", "2026-06-16T09:00:00Z", 14, "14 giorni alla consegna"],
    ["the day after", "2026-07-01T00:00:00Z", -1, "Scadenza passata"],
  ])("%s", (_case, now, days, shown) => {
    const d = daysToDeadline("2026-06-30", at(now));
    expect(d).toBe(days);
    expect(deadlineText(d!)).toBe(shown);
  });

  it.each(["", "30/06/2026", "2026-02-30", "2026-6-3"])("no countdown for %j", (deadline) => {
    expect(daysToDeadline(deadline, at("2026-06-01T00:00:00Z"))).toBeNull();
  });
});
