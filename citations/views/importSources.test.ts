import { describe, expect, it } from "vitest";
import type { SkippedEntry } from "../importResult";
import { importReport, skippedReport } from "./importSources";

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

  it("tells after the skipped entries what to check in imported ones, shortened and counted", () => {
    const note = (at: number, reason: "tex" | "missing-parent", detail: string) => ({ at, type: "misc", key: `k${at}`, reason, detail });
    const lines = importReport({
      skipped: [entry(1)],
      notes: [note(2, "tex", "\\foo, \\bar"), note(3, "missing-parent", "volume"), ...Array.from({ length: 22 }, (_, i) => note(4 + i, "tex", "\\x"))],
    });
    expect(lines.slice(0, 3)).toEqual([
      "Voce 1 @book k1 non importata: manca il titolo",
      "Voce 2 @misc k2: comandi TeX non convertiti, tolti dal testo: \\foo, \\bar",
      "Voce 3 @misc k3: la voce collegata volume non è nel file",
    ]);
    expect(lines).toHaveLength(1 + 20 + 1);
    expect(lines.at(-1)).toBe("… e altre 4 segnalazioni");
  });
});
