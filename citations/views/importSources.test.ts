import { describe, expect, it } from "vitest";
import type { SkippedEntry } from "../importResult";
import { skippedReport } from "./importSources";

const entry = (at: number, key = `k${at}`): SkippedEntry => ({ at, type: "book", key, reason: "no-title" });

describe("the import report", () => {
  it("names the first twenty skipped entries and counts the rest", () => {
    const lines = skippedReport(Array.from({ length: 25 }, (_, i) => entry(i + 1)));
    expect(lines).toHaveLength(21);
    expect(lines[0]).toBe("Voce 1 @book k1 non importata: manca il titolo");
    expect(lines[20]).toBe("… e altre 5 voci non importate");
  });

  it("shortens a citation key taken from the file", () => {
    const [line] = skippedReport([entry(3, "x".repeat(5000))]);
    expect(line!.length).toBeLessThan(150);
  });
});
