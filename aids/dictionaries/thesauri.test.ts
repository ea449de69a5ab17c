// @vitest-environment node
import { describe, expect, it } from "vitest";
import { HunspellChecker } from "./hunspell";
import { acceptsAny, lookUpThesauri } from "./lookup";
import { parseMythes } from "./mythes";
import { entriesText, parseEntries, type ThesaurusMap } from "./thesaurusEntries";
import { parseThesaurusTable } from "./thesaurusTable";
import { ITALIAN_AFF, ITALIAN_DIC } from "./testDictionaries";
import { WordListChecker, parseWordList } from "./wordList";

const plain = (map: ThesaurusMap) => Object.fromEntries([...map].map(([w, e]) => [w, [e.synonyms, e.antonyms]]));

describe("parseMythes", () => {
  it("sorts terms into synonyms, secondary synonyms and antonyms, skipping broader terms", () => {
    const text = [
      "UTF-8",
      "veloce|2",
      "(agg.)|rapido|svelto (termine simile)|lesto (similar term)|lento (antonimo)",
      "(agg.)|celere|mezzo (generic term)|fermo (Contrario)|rapido",
      "(nota)|1",
      "(s.)|ignorato",
      "casa|1",
      "-|abitazione|dimora (related term)",
    ].join("\n");
    expect(plain(parseMythes(text))).toEqual({
      veloce: [["rapido", "svelto", "celere", "lesto"], ["lento", "fermo"]],
      casa: [["abitazione", "dimora"], []],
    });
  });
});

describe("parseThesaurusTable", () => {
  it.each<[string, string, string, boolean, Record<string, [string[], string[]]>]>([
    ["a CSV header is skipped", "t.csv", "parola;sinonimi;contrari\nveloce;rapido|svelto;lento\n", false, { veloce: [["rapido", "svelto"], ["lento"]] }],
    ["tab-separated with quotes", "t.tsv", '"bello"\t"carino, grazioso"\n', false, { bello: [["carino", "grazioso"], []] }],
    ["arrows give each left item the right ones", "t.txt", "auto, macchina => automobile | vettura\n", false, {
      auto: [["automobile", "vettura"], []],
      macchina: [["automobile", "vettura"], []],
    }],
    ["a plain line is a group of mutual synonyms", "t.txt", "# c\nlieto, felice\n", false, { lieto: [["felice"], []], felice: [["lieto"], []] }],
    ["antonym files put everything among the antonyms", "t.txt", "alto;basso\n", true, { alto: [[], ["basso"]] }],
    ["JSON list", "t.json", '[{"term":"caldo","synonyms":["torrido"],"antonyms":["freddo"]}]', false, { caldo: [["torrido"], ["freddo"]] }],
    ["JSON object", "t.json", '{"a":["b"],"c":{"synonyms":["d"],"antonyms":["e"]}}', false, { a: [["b"], []], c: [["d"], ["e"]] }],
    ["entries merge by headword", "t.txt", "a;b\na;c|b|a\n", false, { a: [["b", "c"], []] }],
  ])("%s", (_case, name, text, antonyms, expected) => {
    expect(plain(parseThesaurusTable(name, text, antonyms))).toEqual(expected);
  });

  it("keeps entries through storage, even with separators inside items", () => {
    const map = parseThesaurusTable("t.txt", "a;b|c;d\n");
    map.get("a")!.synonyms.push("x\ty");
    expect(plain(parseEntries(entriesText(map)))).toEqual({ a: [["b", "c", "x y"], ["d"]] });
  });
});

describe("parseWordList", () => {
  it.each<[string, string, string[]]>([
    ["parole.txt", "# commento\n// altro\ncasa\n\n42\ncasa\nCittà\n", ["casa", "Città"]],
    ["parole.csv", '"casa";noun\ncane,dog\n', ["casa", "cane"]],
    ["parole.tsv", "casa\tnoun\n", ["casa"]],
    ["parole.dic", "2\ncasa/AB\tpo:noun\ncane\n", ["casa", "cane"]],
    ["parole.json", '["casa", {"word": "cane"}]', ["casa", "cane"]],
    ["parole.json", '{"casa": 1, "cane": 2}', ["casa", "cane"]],
  ])("%s %j", (name, text, words) => {
    expect(parseWordList(name, text)).toEqual(words);
  });
});

describe("acceptsAny", () => {
  const list = new WordListChecker(["università", "socio", "economico", "l'"]);
  it.each<[string, boolean]>([
    ["università", true],
    ["Università", true],
    ["dell'università", true],
    ["dell’università", true],
    ["sull'università", true],
    ["ventiquattr'università", false],
    ["socio-economico", true],
    ["socio-", false],
    ["socio-xyz", false],
  ])("%s → %s", (word, expected) => {
    expect(acceptsAny([list], word)).toBe(expected);
  });
});

describe("lookUpThesauri", () => {
  const hunspell = new HunspellChecker(ITALIAN_AFF, ITALIAN_DIC);
  const thesaurus = { name: "Sinonimi", map: parseThesaurusTable("t.txt", "bello;carino|grazioso;brutto\nRoma;Urbe\n") };
  it.each<[string, string[]]>([
    ["bello", ["carino", "grazioso"]],
    ["bellezze", ["carino", "grazioso"]],
    ["Roma", ["Urbe"]],
    ["BELLO", ["carino", "grazioso"]],
  ])("%s finds its headword", (word, synonyms) => {
    expect(lookUpThesauri(word, "it", [thesaurus], [hunspell])).toEqual([{ synonyms, antonyms: synonyms.length === 2 ? ["brutto"] : [], idioms: [], source: "Sinonimi" }]);
  });

  it("caps the lists and answers nothing for an unknown word", () => {
    const many = Array.from({ length: 50 }, (_, i) => `s${i}`);
    const big = { name: "Grande", map: parseThesaurusTable("t.json", JSON.stringify({ w: { synonyms: many, antonyms: many } })) };
    const [result] = lookUpThesauri("w", "it", [big], []);
    expect([result!.synonyms.length, result!.antonyms.length]).toEqual([40, 20]);
    expect(lookUpThesauri("nulla", "it", [thesaurus], [hunspell])).toEqual([]);
  });
});
