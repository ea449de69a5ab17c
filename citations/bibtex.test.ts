// @vitest-environment node
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { parseBibtex } from "./bibtex";
import { emptySource, type SourceFields } from "./sourceRecord";

const read = (name: string) => readFileSync(fileURLToPath(new URL(`../testdata/${name}`, import.meta.url)), "utf8");
const fixture = read("sources.bib");

const one = (text: string): SourceFields => {
  const { sources } = parseBibtex(text);
  expect(sources).toHaveLength(1);
  return sources[0]!;
};

describe("parseBibtex on a small library", () => {
  const { sources, skipped } = parseBibtex(fixture);
  const byTitle = new Map(sources.map((s) => [s.title, s]));

  it("reads every real entry in order and skips comments, preamble and macros", () => {
    expect(sources.map((s) => s.title)).toEqual([
      "Il nome della rosa",
      'Perché la città – un "caso" di studio',
      "Un capitolo",
      "<b>Pagina</b> & altro",
      "La tesi",
    ]);
    expect(skipped).toEqual([{ at: 39, type: "misc", key: "notitle", reason: "no-title" }]);
  });

  it("maps a book's fields", () => {
    expect(byTitle.get("Il nome della rosa")).toEqual({
      ...emptySource(),
      type: "book",
      authors: [{ family: "Eco", given: "Umberto" }],
      title: "Il nome della rosa",
      publisher: "Bompiani",
      place: "Milano",
      year: "1980",
      edition: "2",
      isbn: "978-88-452-0000-1",
    });
  });

  it("cleans accents, quotes and dashes and keeps an organisation whole", () => {
    const a = byTitle.get('Perché la città – un "caso" di studio')!;
    expect(a.authors).toEqual([
      { family: "Müller", given: "Jörg" },
      { family: "Rossi", given: "M." },
      { family: "World Health Organization", given: "" },
    ]);
    expect(a).toMatchObject({ type: "article", container: "Rivista Italiana di Studi", volume: "12", issue: "3", pages: "45–67", year: "2019", doi: "10.1000/ABC--123" });
  });

  it("expands macros with concatenation and reads editors", () => {
    const c = byTitle.get("Un capitolo")!;
    expect(c).toMatchObject({ type: "chapter", container: "Il volume", publisher: "Il Mulino", place: "Bologna, Italia", year: "2005" });
    expect(c.editors).toEqual([
      { family: "Verdi", given: "Luca" },
      { family: "Neri", given: "Paola" },
    ]);
  });

  it("keeps web addresses verbatim and markup-like titles as text", () => {
    expect(byTitle.get("<b>Pagina</b> & altro")).toMatchObject({ type: "web", url: "https://example.org/a--b_c", accessed: "2024-03-01" });
    expect(byTitle.get("La tesi")).toMatchObject({ type: "thesis", institution: "Università di Padova", note: "Da rileggere" });
  });
});

describe("parseBibtex on files kept by real projects", () => {
  const { sources, skipped, notes } = parseBibtex(read("exports.bib"));
  const byKey = (title: string) => sources.find((s) => s.title.startsWith(title));
  const p = (family: string, given = "") => ({ family, given });

  it.each<[string, Partial<SourceFields>]>([
    // Macros named with ":" and "-"; an edited volume keeps its editors and its subtitle.
    ["Atti del convegno", {
      type: "book", title: "Atti del convegno sulla mobilità: Trento, 4–6 giugno 2018", authors: [],
      editors: [p("Marchetti", "Laura"), p("Dal Bosco", "Enrico")], publisher: "Edizioni Aurora", place: "Torino", year: "2019",
    }],
    // crossref: the volume's title becomes the book title, its other fields fill the gaps.
    ["Ciclabili", {
      type: "article", title: "Ciclabili e quartieri: un bilancio", container: "Atti del convegno sulla mobilità: Trento, 4–6 giugno 2018",
      authors: [p("Ferri", "Giulia"), p("et al.")], editors: [p("Marchetti", "Laura"), p("Dal Bosco", "Enrico")],
      publisher: "Edizioni Aurora", place: "Torino", year: "2019", pages: "117–132",
    }],
    // xdata, particles by BibTeX's rule, TeX letters, a DOI behind a resolver.
    ["Sul Čech", {
      title: "Sul Čech e Łódź: note di viaggio", container: "Quaderni di studi urbani", doi: "10.5555/QSU.2021.14.2",
      authors: [p("van der Laan", "C. G."), p("van Beethoven", "Ludwig"), p("de Gaulle", "Charles")],
    }],
    ["La città condivisa", { type: "book", edition: "Second", editors: [p("Bassi", "Chiara"), p("Orsini", "Matteo")], year: "2015" }],
    ["Manuale", { edition: "13th" }],
    // A report's institution is its publisher; a thesis keeps its school.
    ["Mobilità e pendolarismo", { type: "report", publisher: "Istat", institution: "Istat" }],
    ["Il LaTeX per le tesi", { type: "thesis", title: "Il LaTeX per le tesi: un'introduzione", institution: "Università di Pavia" }],
    ["Orari", { type: "web", title: "Orari “estivi” delle navette “Centro”", url: "https://example.org/navette", note: "Verificato con cura" }],
  ])("%s", (title, expected) => {
    expect(byKey(title)).toMatchObject(expected);
  });

  it("leaves no TeX in any field it prints", () => {
    for (const { url: _url, doi: _doi, authors, editors, ...fields } of sources) {
      const texts = [...Object.values(fields), ...[...authors, ...editors].flatMap((q) => [q.family, q.given])];
      for (const text of texts) expect(text).not.toMatch(/[\\{}$~]/);
    }
  });

  it("reports a missing crossref parent and commands it could not convert, in file order", () => {
    expect(skipped).toEqual([]);
    expect(notes).toEqual([
      { at: 24, type: "inproceedings", key: "orfano", reason: "missing-parent", detail: "atti-mancanti" },
      { at: 79, type: "misc", key: "pagina", reason: "tex", detail: "\\mysterious" },
    ]);
    // The child of a missing parent is still imported with what it has.
    expect(byKey("Un intervento senza volume")).toMatchObject({ year: "2020", container: "" });
  });

  it.each<[string, string, Partial<SourceFields>]>([
    ["a chapter of a book", "@book{v, title={Volume}, subtitle={Sotto}, author={Eco, U.}, year=1990}\n@inbook{c, crossref={V}, title={Cap}}",
      { title: "Cap", container: "Volume: Sotto", authors: [p("Eco", "U.")], year: "1990" }],
    ["a parent written after its child and a chain of two",
      "@incollection{c, crossref={m}, title={Cap}}\n@collection{m, crossref={s}, title={Medio}}\n@mvcollection{s, publisher={P}, title={Serie}}",
      { container: "Medio", publisher: "P" }],
    ["a loop of parents", "@incollection{c, crossref={d}, title={Cap}, year=1999}\n@collection{d, crossref={c}, title={Vol}}",
      { container: "Vol", year: "1999" }],
    ["an article of a periodical", "@periodical{r, title={Rivista}}\n@article{a, crossref={r}, title={Art}}", { container: "Rivista" }],
  ])("inherits for %s", (_, text, expected) => {
    expect(parseBibtex(text).sources.find((s) => s.title === expected.title || s.title === "Cap" || s.title === "Art")).toMatchObject(expected);
  });
});

describe("parseBibtex entry types", () => {
  it.each([
    ["article", "article"], ["book", "book"], ["booklet", "book"], ["inbook", "chapter"], ["incollection", "chapter"],
    ["inproceedings", "article"], ["conference", "article"], ["phdthesis", "thesis"], ["mastersthesis", "thesis"],
    ["thesis", "thesis"], ["techreport", "report"], ["report", "report"], ["manual", "report"], ["online", "web"],
    ["electronic", "web"], ["www", "web"], ["misc", "other"], ["unpublished", "other"], ["constructor", "other"], ["ARTICLE", "article"],
    ["collection", "book"], ["proceedings", "book"], ["mvbook", "book"], ["reference", "book"], ["bookinbook", "chapter"], ["inreference", "chapter"],
  ])("@%s → %s", (bibType, type) => {
    expect(one(`@${bibType}{k, title={T}}`).type).toBe(type);
  });

  it("makes a typeless entry with an address a web page, but not a typed one", () => {
    expect(one("@unpublished{k, title={T}, url={https://x.org}}").type).toBe("web");
    expect(one("@book{k, title={T}, url={https://x.org}}").type).toBe("book");
  });
});

describe("parseBibtex field fallbacks", () => {
  it.each<[string, Partial<SourceFields>]>([
    ["journal={J}, journaltitle={JT}, booktitle={BT}", { container: "J" }],
    ["booktitle={BT}", { container: "BT" }],
    ["address={A}, location={L}", { place: "A" }],
    ["year={s.d.}, date={1999-01}", { year: "1999" }],
    ["issue={7}", { issue: "7" }],
    ["number={6}, issue={7}", { issue: "6" }],
    ["institution={ISTAT}", { institution: "ISTAT" }],
    ["TITLE={Upper}, Author={Rossi}", { title: "Upper", authors: [{ family: "Rossi", given: "" }] }],
    ["title={First}, title={Second}", { title: "First" }],
    ['author="A and B AND C", editor={}', { authors: [{ family: "A", given: "" }, { family: "B", given: "" }, { family: "C", given: "" }] }],
    ["author={Rossi, M. and Bianchi, L.}", { authors: [{ family: "Rossi", given: "M." }, { family: "Bianchi", given: "L." }] }],
    ["author={{Barnes and Noble}}", { authors: [{ family: "Barnes and Noble", given: "" }] }],
  ])("%s", (fields, expected) => {
    expect(one(`@book{k, ${fields}, title={T}}`)).toMatchObject(expected);
  });

  it("reads quoted values with escaped and braced quotes whole", () => {
    expect(one('@book{k, title = "M{\\"u}ller und M\\"uller sagen {"}ja{"}", year = "2001"}')).toMatchObject({
      title: 'Müller und Müller sagen "ja"',
      year: "2001",
    });
  });
});

describe("parseBibtex on broken and hostile input", () => {
  it("reports an unclosed entry and still reads the entries after it", () => {
    const text = "@book{a, title={Uno}}\n@book{rotto, title={Due}\n@book{c, title={Tre}}\n";
    expect(parseBibtex(text)).toEqual({
      sources: [expect.objectContaining({ title: "Uno" }), expect.objectContaining({ title: "Tre" })],
      skipped: [{ at: 2, type: "book", key: "rotto", reason: "unterminated" }],
      notes: [],
    });
  });

  it("reports entries whose fields cannot be read and keeps the others", () => {
    const text = '@book{x, title={Uno} year=1}\n@book{y, title="open}\n@book{z, = {3}}\n@book{ok, title={Buono}}';
    const { sources, skipped } = parseBibtex(text);
    expect(sources.map((s) => s.title)).toEqual(["Buono"]);
    expect(skipped.map((s) => [s.at, s.key, s.reason])).toEqual([
      [1, "x", "syntax"],
      [2, "y", "syntax"],
      [3, "z", "syntax"],
    ]);
  });

  it.each([
    ["empty", ""],
    ["no entries", "just some text with @ signs @ here"],
    ["only closing braces", "}}}}@book{a, title={T}}}}}}".repeat(3)],
    ["only opening braces", "{{{{{@book{".repeat(10_000)],
    ["nested at signs", "@a{".repeat(50_000)],
    ["comma-free entries", "@a{x}".repeat(50_000) + "z".repeat(100_000)],
  ])("never throws on %s", (_, text) => {
    const result = parseBibtex(text);
    expect(Array.isArray(result.sources)).toBe(true);
    expect(Array.isArray(result.skipped)).toBe(true);
  });

  it("stops macros that double themselves over and over", () => {
    let text = '@string{m0 = "abcdefgh"}\n';
    for (let i = 1; i <= 40; i++) text += `@string{m${i} = m${i - 1} # m${i - 1}}\n`;
    text += "@book{k, title = m40}\n@book{ok, title = m3}";
    const { sources, skipped } = parseBibtex(text);
    expect(sources.map((s) => s.title)).toContain("abcdefgh".repeat(8));
    expect(skipped.map((s) => s.reason)).toContain("oversized");
  });

  it("reads a field of ten megabytes", () => {
    const big = "x".repeat(10_000_000);
    const { sources } = parseBibtex(`@book{k, title={T}, note={${big}}, year=2000}`);
    expect(sources[0]!.note.length).toBe(10_000_000);
    expect(sources[0]!.year).toBe("2000");
  });

  it("keeps its report short when the key is huge", () => {
    const { skipped } = parseBibtex(`@book{${"k".repeat(1_000_000)}, year=1}`);
    expect(skipped[0]!.reason).toBe("no-title");
    expect(skipped[0]!.key.length).toBeLessThanOrEqual(80);
  });

  it("survives binary noise", () => {
    let seed = 12345;
    const bytes = new Uint8Array(1_000_000);
    for (let i = 0; i < bytes.length; i++) {
      seed = (seed * 1103515245 + 12345) >>> 0;
      bytes[i] = seed >>> 24;
    }
    const noise = new TextDecoder("latin1").decode(bytes);
    const { sources } = parseBibtex(noise + "\n@book{k, title={Dopo il rumore}}");
    expect(sources.at(-1)?.title).toBe("Dopo il rumore");
  });
});
