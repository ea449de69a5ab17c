// Figures for the dictionary checker on a system Hunspell dictionary (Italian
// from Debian's hunspell-it when installed, else whatever /usr/share/hunspell
// holds): building it, checking 100,000 words and a 6,000-character batch, and
// suggestions for a misspelling. The files are read in place and never copied.
// Printed, never asserted.
import { existsSync, readFileSync } from "node:fs";
import { it } from "vitest";
import { HunspellChecker } from "../aids/dictionaries/hunspell";
import { suggest } from "../aids/dictionaries/suggest";
import { affEncoding, decodeText } from "../aids/dictionaries/textDecoding";
import { dictionaryCheck } from "../aids/spelling/dictionaryCheck";
import { note, report, summarize, timeRuns } from "./report";

const CANDIDATES = ["/usr/share/hunspell/it_IT", "/usr/share/hunspell/en_US"];
const base = CANDIDATES.find((b) => existsSync(`${b}.aff`) && existsSync(`${b}.dic`));

function time(runs: number, work: () => void): number[] {
  const samples: number[] = [];
  for (let i = 0; i < runs; i++) {
    const start = performance.now();
    work();
    samples.push(performance.now() - start);
  }
  return samples;
}


it("dictionary checker", async () => {
  if (!base) {
    note("dictionary: no system Hunspell dictionary installed, skipped");
    return;
  }
  const affBytes = readFileSync(`${base}.aff`);
  const encoding = affEncoding(affBytes);
  const aff = decodeText(affBytes, encoding);
  const dic = decodeText(readFileSync(`${base}.dic`), encoding);
  let checker = new HunspellChecker(aff, dic);
  report(`dictionary ${base}: build (${checker.count} entries)`, summarize(time(3, () => (checker = new HunspellChecker(aff, dic)))), "ms");
  const words = dic
    .split("\n")
    .slice(1)
    .map((l) => l.split("/")[0]!.trim())
    .filter((w) => w !== "");
  const sample = Array.from({ length: 100_000 }, (_, i) => words[(i * 7919) % words.length]!);
  report("dictionary: check 100,000 words", summarize(time(3, () => sample.forEach((w) => checker.accepts(w)))), "ms");
  const batch = sample.join(" ").slice(0, 6000);
  const input = { known: async (ws: readonly string[]) => ws.map((w) => checker.accepts(w)), names: ["system"], personal: new Set<string>() };
  const lang = base.includes("it_IT") ? "it" : "en";
  report("dictionary: check a 6,000-character batch", summarize(await timeRuns(20, () => dictionaryCheck(batch, lang, input))), "ms");
  const source = { accepts: (w: string) => checker.accepts(w), rep: checker.affix.rep, tryChars: checker.affix.tryChars };
  const misspelt = sample.slice(0, 20).map((w) => (w.length > 3 ? w.slice(0, 2) + w[3] + w[2] + w.slice(4) : `${w}x`));
  report("dictionary: suggestions for one word", summarize(misspelt.flatMap((w) => time(1, () => suggest(source, w, () => performance.now())))), "ms");
});
