// @vitest-environment node
import { describe, expect, it } from "vitest";
import { cleanTexValue, cleanTexVerbatim } from "./texText";

describe("cleanTexValue", () => {
  it.each<[string, string]>([
    ['M{\\"u}ller', "Müller"],
    ['M\\"{u}ller', "Müller"],
    ['M\\"uller', "Müller"],
    ["Caf\\'e", "Café"],
    ["{\\'E}poca", "Época"],
    ["perch\\'e cos\\`i citt\\`a", "perché così città"],
    ["{\\`A} la carte, \\`E", "À la carte, È"],
    ["Espa\\~na", "España"],
    ["G\\\"odel, B\\\"ar", "Gödel, Bär"],
    ["{\\'\\i}ndice \\`{\\i}", "índice ì"],
    ["Fran\\c cais, Fran\\c{c}ais, {\\c c}", "Français, Français, ç"],
    ["Stra{\\ss}e, Stra\\ss e", "Straße, Straße"],
    ["R\\&D 50\\% snake\\_case", "R&D 50% snake_case"],
    ["45--67", "45–67"],
    ["{The {TCP/IP} Guide}", "The TCP/IP Guide"],
    ["  spread\n\tover   lines ", "spread over lines"],
    ["\\emph{Il} nome della \\textit{rosa}", "Il nome della rosa"],
    ["<b>bold</b> & <script>", "<b>bold</b> & <script>"],
    ["\\'", "\\'"],
    ["}{}{", ""],
  ])("%j → %j", (raw, expected) => {
    expect(cleanTexValue(raw)).toBe(expected);
  });

  it("cleans a field of ten megabytes", () => {
    const big = "{\\'e}--".repeat(1_000_000);
    const out = cleanTexValue(big);
    expect(out.length).toBe(2_000_000);
    expect(out.startsWith("é–é–")).toBe(true);
  });

  it("gets through long runs of near-matches", () => {
    expect(cleanTexValue("{\\'".repeat(500_000))).toBe("\\'".repeat(500_000));
    expect(cleanTexValue("\\c ".repeat(500_000)).length).toBeGreaterThan(0);
  });
});

describe("cleanTexVerbatim", () => {
  it.each<[string, string]>([
    ["{https://example.org/a--b\\_c?x=1\\&y=2}", "https://example.org/a--b_c?x=1&y=2"],
    [" 10.1000/{ABC}--1 ", "10.1000/ABC--1"],
  ])("%j → %j", (raw, expected) => {
    expect(cleanTexVerbatim(raw)).toBe(expected);
  });
});
