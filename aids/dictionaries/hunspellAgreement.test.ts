// The checker against the reference command-line checker on Debian's Italian
// dictionary, when both are installed (the setup step installs them for this
// test and the bench; they are never shipped). The words are the dictionary's
// roots, forms made from them with common Italian endings and prefixes, and
// misspellings with two letters swapped, so accepted and rejected words both
// weigh in.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { HunspellChecker } from "./hunspell";
import { affEncoding, decodeText } from "./textDecoding";

const BASE = "/usr/share/hunspell/it_IT";

function hasReference(): boolean {
  if (!existsSync(`${BASE}.aff`) || !existsSync(`${BASE}.dic`)) return false;
  try {
    execFileSync("hunspell", ["-v"], { stdio: "ignore" });
    return true;
  } catch {
    return false;
  }
}

const ENDINGS = ["a", "e", "i", "o", "mente", "zione", "ndo", "to", "re"];

function candidateWords(dic: string): string[] {
  const roots = dic
    .split("\n")
    .slice(1)
    .map((line) => line.split("/")[0]!.trim())
    .filter((word) => /^\p{Ll}{3,}$/u.test(word));
  const words = new Set<string>();
  for (let i = 0; i < roots.length && words.size < 16_000; i += 23) {
    const root = roots[i]!;
    words.add(root);
    const stem = root.replace(/[aeio]$/, "");
    words.add(stem + ENDINGS[i % ENDINGS.length]!);
    words.add(`ri${root}`);
    if (root.length > 4) words.add(root.slice(0, 2) + root[3] + root[2] + root.slice(4));
  }
  return [...words];
}

describe.skipIf(!hasReference())("agreement with the reference checker on Italian", () => {
  it("accepts and rejects the same words in at least 99 cases out of 100", () => {
    const affBytes = readFileSync(`${BASE}.aff`);
    const encoding = affEncoding(affBytes);
    const dic = decodeText(readFileSync(`${BASE}.dic`), encoding);
    const checker = new HunspellChecker(decodeText(affBytes, encoding), dic);
    const words = candidateWords(dic);
    expect(words.length).toBeGreaterThanOrEqual(10_000);
    const rejected = new Set(
      execFileSync("hunspell", ["-d", BASE, "-i", "UTF-8", "-l"], { input: words.join("\n"), encoding: "utf8", maxBuffer: 16 * 1024 * 1024 })
        .split("\n")
        .filter(Boolean),
    );
    const disagreements = words.filter((word) => checker.accepts(word) === rejected.has(word));
    const rejectedShare = rejected.size / words.length;
    // Both kinds of answer must be well represented, or agreement says little.
    expect(rejectedShare).toBeGreaterThan(0.2);
    expect(rejectedShare).toBeLessThan(0.8);
    expect(disagreements.length / words.length, `disagreements: ${disagreements.slice(0, 40).join(", ")}`).toBeLessThanOrEqual(0.01);
  });
});
