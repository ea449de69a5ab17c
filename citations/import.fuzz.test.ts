// @vitest-environment node
// Bibliography files come from reference managers, web pages and damaged disks.
// Whatever a .bib file holds, import reads what it can and lists the rest;
// a .json file fails only when it is not JSON at all. Every source that comes
// out is a record the rest of the app can format without checks, and the work
// stays linear: the inputs below are large enough that a reader rescanning the
// file per entry or per character would hang the test into its timeout.
// A long hunt: FOLIUM_FUZZ_ITERATIONS=20000 npx vitest run citations/import.fuzz.test.ts
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import {
  assertNoPollution,
  assertPlainTree,
  deepText,
  enormousText,
  forEachCase,
  fuzzIterations,
  fuzzTimeout,
  insertAt,
  mutateJson,
  mutateText,
  PROTOTYPE_KEYS,
  type Rand,
} from "../core/fuzzKit";
import { splitDuplicates } from "./duplicates";
import type { ImportResult, SkipReason } from "./importResult";
import { parseSourceFile } from "./importFile";
import { emptySource, SOURCE_TYPES } from "./sourceRecord";

const fixture = (name: string) => readFileSync(fileURLToPath(new URL(`../testdata/${name}`, import.meta.url)), "utf8");

const LIBRARY_BIB = String.raw`% Esportata da un gestore di bibliografie, con le stranezze di sempre.
@string{ mulino = "Il Mulino" }
@String{rivista = {Rivista italiana di } # "studi urbani"}
@preamble{ "\providecommand{\noopsort}[1]{}" }
@comment{ da rivedere: @book{finto, title = {Mai letto}} }

@book{verdi2003,
  author    = {Verdi, Giuseppina and De Luca, Pietro and {Istituto Nazionale di Statistica}},
  title     = {{L'analisi} dei dati {\em territoriali}},
  publisher = mulino,
  address   = {Bologna},
  year      = {2003},
  edition   = {3},
  isbn      = {978-88-15-00000-2},
}

@Article{neri:2015,
  author  = "N{\'e}ri, Fran{\c c}ois and Sch{\"o}nberg, Anja and van der Berg, Jan",
  title   = "Citt{\`a} e mobilit\`a: un {"}caso{"} -- parte {I}",
  journal = rivista,
  volume  = 7, number = "2", pages = {101--130},
  month   = mar,
  doi     = {10.1234/RISU.2015.7.2.101},
  url     = {https://example.org/articoli/neri\_2015?a=1&b=2},
}

@incollection{bruni-cap,
  crossref = {bruni-vol},
  author   = {Bruni, L.},
  title    = {Un capitolo con {\"u}mlaut, \ss{} e {\'\i}ndice},
  pages    = {1--20},
}

@book{bruni-vol,
  editor    = {Gatti, Elena},
  title     = {Il volume collettivo},
  booktitle = {Il volume collettivo},
  publisher = {Carocci}, location = {Roma},
  year      = 2019,
}

@phdthesis{moro,
  author = {Moro, Chiara},
  title  = {Titolo della tesi},
  school = {Universit{\`a} di Pisa},
  year   = {2020},
  note   = {Tesi di dottorato, 50\% in inglese},
}

@online{sito-comune,
  author  = {{Comune di Esempio}},
  title   = {Piano urbano della mobilit{\`a} sostenibile},
  url     = {https://example.org/pums--2024},
  urldate = {2024-02-29},
  date    = {2024},
}

@misc{senza-titolo, author = {Anonimo}, year = {1999}}
`;

// Written without line breaks or spaces, as some web pages copy it.
const COMPACT_BIB = String.raw`@article{a1,title={Primo},author={Bianchi, A. and Neri, B.},journal="Studi {\it urbani}",year=2001}@book{b2,title="Secondo {\"O}",year=2002,publisher={E},}@techreport{c3,title={Terzo},institution={Istat}}`;

const LIBRARY_CSL = JSON.stringify([
  {
    id: "verdi2003",
    type: "book",
    title: "L'analisi dei dati territoriali",
    author: [{ family: "Verdi", given: "Giuseppina" }, { family: "De Luca", given: "Pietro", "non-dropping-particle": "de" }, { literal: "Istituto Nazionale di Statistica" }],
    publisher: "Il Mulino",
    "publisher-place": "Bologna",
    issued: { "date-parts": [[2003, 5]] },
    edition: 3,
    ISBN: "978-88-15-00000-2",
  },
  {
    id: "neri2015",
    type: "article-journal",
    title: "Città e mobilità",
    author: [{ family: "Néri", given: "François" }],
    editor: [{ family: "Gatti", given: "Elena" }],
    "container-title": "Rivista italiana di studi urbani",
    volume: 7,
    issue: "2",
    page: "101-130",
    issued: { "date-parts": [["2015", 3, 1]] },
    accessed: { raw: "2024-02-29" },
    DOI: "10.1234/RISU.2015.7.2.101",
    URL: "https://example.org/articoli/neri",
    custom: { revisione: { stato: ["letto", { da: "rileggere" }] } },
  },
  { id: "moro", type: "thesis", title: "Titolo della tesi", publisher: "Università di Pisa", issued: { raw: "2020" }, note: "Tesi" },
  { id: "senza", type: "webpage", URL: "https://example.org" },
]);

const BIB_SEEDS = [LIBRARY_BIB, COMPACT_BIB, fixture("sources.bib")];
const CSL_SEEDS = [LIBRARY_CSL, JSON.stringify({ items: JSON.parse(LIBRARY_CSL) }), fixture("sources.csl.json")];

// Pieces a broken or hostile .bib repeats thousands of times.
const BIB_FRAGMENTS = ["@a{", "@string{x=x#x}", "{", "}", '"', "\\'", "\\", " and ", "a;", ",", "#", "x={y},", "@comment{", "\\c{", "--", "%", "\n", "{\\\"o}"];

/** Values that readers trip on, placed inside a field's braces or quotes. */
function valuePiece(r: Rand): string {
  return r.pick<() => string>([
    () => enormousText(r),
    () => deepText(r, "{", "}", "x"),
    () => r.pick(["{", "}", '"', "\\", "{{{", "}}}"]),
    () => r.pick(PROTOTYPE_KEYS),
    () => `${"Rossi, A. and ".repeat(r.pick([10, 30_000]))}Bianchi, B.`,
    () => "a;".repeat(r.pick([10, 150_000])),
    () => "\\'e\\`a\\\"o\\c{c}\\ss ".repeat(r.pick([1, 20_000])),
    () => String.fromCharCode(...Array.from({ length: 8 }, () => r.int(0, 31))),
  ])();
}

/** Entries and fields that readers trip on, placed where an entry or a field begins. */
function entryPiece(r: Rand): string {
  const proto = r.pick(PROTOTYPE_KEYS);
  return r.pick<() => string>([
    () => `@${proto.replace(/_/g, "")}{k, title = {T}, author = {A}}\n`,
    () => `@string{${proto} = "polluted"}\n@book{m, title = ${proto}, publisher = ${proto} # ${proto}}\n`,
    () => `${proto} = {polluted},\n`,
    () => `@book{${proto}, ${proto} = {x}, title = {Chiave}}\n`,
    // Each macro twice the one before: forty of them would ask for a terabyte.
    () => Array.from({ length: 40 }, (_, i) => `@string{m${i + 1} = m${i} # m${i}}`).join("\n").replace("m0 # m0", '"xx"') + "\n@book{z, title = m40}\n",
    () => `author = {${valuePiece(r)}},\n`,
  ])();
}

/** Where a value's text begins, or where an entry or a field does. */
function spots(text: string, pattern: RegExp): number[] {
  return [...text.matchAll(pattern)].map((m) => m.index + m[0].length);
}

function damagedBib(r: Rand): string {
  let text = r.pick(BIB_SEEDS);
  for (let n = r.int(1, 3); n > 0; n--) {
    const kind = r.int(0, 2);
    if (kind === 0) text = mutateText(text, r, BIB_FRAGMENTS);
    else {
      const places = kind === 1 ? spots(text, /=\s*[{"]/g) : spots(text, /,\s*\n\s*|^/gm);
      const at = places.length > 0 ? r.pick(places) : r.int(0, text.length);
      text = insertAt(text, at, kind === 1 ? valuePiece(r) : entryPiece(r));
    }
  }
  return text;
}

function damagedCsl(r: Rand): string {
  let text = mutateJson(r.pick(CSL_SEEDS), r, r.int(1, 3));
  if (r.chance(0.2)) text = mutateText(text, r, ["[", "{", '{"title":"t"},', '"', "\\ud800"]);
  return text;
}

const SOURCE_KEYS = Object.keys(emptySource()).sort();
const REASONS: readonly SkipReason[] = ["unterminated", "syntax", "oversized", "no-title", "not-an-item"];

const isPerson = (p: unknown): boolean =>
  typeof p === "object" && p !== null && Object.keys(p).sort().join() === "family,given" &&
  typeof (p as Record<string, unknown>).family === "string" && (p as Record<string, unknown>).family !== "" &&
  typeof (p as Record<string, unknown>).given === "string";

/**
 * What every view, style and export assumes of an imported source, and what the
 * report assumes of a skipped entry; the first thing amiss, or null. Checked
 * by hand, not with an assertion per value: one file may hold 150,000 names.
 */
function flawOf(result: ImportResult, fromTex: boolean): string | null {
  assertPlainTree(result, "the import result");
  for (const [index, source] of result.sources.entries()) {
    const where = `source ${index}`;
    if (Object.keys(source).sort().join() !== SOURCE_KEYS.join()) return `${where} has the fields ${Object.keys(source).join()}`;
    if (!SOURCE_TYPES.includes(source.type)) return `${where} has the type ${String(source.type)}`;
    if (source.title === "") return `${where} has no title`;
    for (const [key, value] of Object.entries(source)) {
      if (key === "authors" || key === "editors") {
        if (!Array.isArray(value)) return `${where}: ${key} is no list`;
        if (!value.every(isPerson)) return `${where}: ${key} holds something that is no person`;
      } else if (typeof value !== "string") return `${where}: ${key} is a ${typeof value}`;
    }
    // TeX never reaches a printed field of a .bib source; addresses and identifiers are kept as written.
    const printed = [source.title, source.container, source.publisher, source.place, source.pages, ...source.authors.map((p) => p.family)];
    if (fromTex && printed.some((text) => text.includes("\\"))) return `${where} keeps a backslash`;
  }
  for (const [index, note] of result.notes.entries()) {
    if (!(Number.isSafeInteger(note.at) && note.at >= 1)) return `note ${index} is at ${note.at}`;
    if (note.detail.length > 80 || note.key.length > 80) return `note ${index} is too long to report`;
  }
  for (const [index, entry] of result.skipped.entries()) {
    if (!(Number.isSafeInteger(entry.at) && entry.at >= 1)) return `skipped entry ${index} is at ${entry.at}`;
    if (!REASONS.includes(entry.reason)) return `skipped entry ${index} has the reason ${entry.reason}`;
    // The report quotes both; the reader shortens them so a hostile file cannot make it huge.
    if (entry.type.length > 80 || entry.key.length > 80) return `skipped entry ${index} has a type or key too long to report`;
  }
  return null;
}

/** The promises of import for one file; its result, or null for a .json file that is not JSON. */
function checkImport(name: string, text: string): ImportResult | null {
  let notJson = false;
  if (name.endsWith(".json")) {
    try {
      JSON.parse(text);
    } catch {
      notJson = true;
    }
  }
  let result: ImportResult;
  try {
    result = parseSourceFile(name, text);
  } catch (error) {
    expect(notJson, `import threw ${String(error)}`).toBe(true);
    expect((error as Error).constructor).toBe(SyntaxError);
    expect((error as Error).message.length).toBeLessThan(200);
    assertNoPollution();
    return null;
  }
  expect(notJson).toBe(false);
  assertNoPollution();
  expect(flawOf(result, name.endsWith(".bib"))).toBeNull();
  // What the import dialog does next: the split must hold for any record the reader makes.
  const { fresh, duplicates } = splitDuplicates([{ title: "Il volume collettivo", year: "2019", doi: "", isbn: "" }], result.sources);
  expect(fresh.length + duplicates.length).toBe(result.sources.length);
  return result;
}

describe("importing damaged bibliography files", () => {
  it("the undamaged files import", () => {
    for (const text of BIB_SEEDS) expect(checkImport("libreria.bib", text)!.sources.length).toBeGreaterThan(2);
    for (const text of CSL_SEEDS) expect(checkImport("libreria.json", text)!.sources.length).toBeGreaterThan(2);
  });

  // Fewer .bib cases: each carries values of up to a megabyte through every cleaning pass.
  const bibCases = fuzzIterations(100);
  it("a damaged .bib file never stops the import", { timeout: fuzzTimeout(bibCases) }, () => {
    forEachCase(bibCases, (r) => checkImport("libreria.bib", damagedBib(r)));
  });

  const jsonCases = fuzzIterations(150);
  it("a damaged .json file fails only when it is not JSON", { timeout: fuzzTimeout(jsonCases) }, () => {
    forEachCase(jsonCases, (r) => checkImport("libreria.json", damagedCsl(r)));
  });
});

// Each row is the smallest file that showed a fault the fuzz tests found, kept so the fault stays fixed.
describe("files that once broke the import", () => {
  it.each<[string, string, string, (result: ImportResult) => void]>([
    [
      "an author field of 150,000 names overflowed the stack",
      "libreria.bib",
      `@book{k, title = {T}, author = {${"Rossi;".repeat(150_000)}}}`,
      (result) => expect(result.sources[0]!.authors).toHaveLength(150_000),
    ],
  ])("%s", (_, name, text, check) => {
    check(checkImport(name, text)!);
  });
});
