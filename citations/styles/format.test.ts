// @vitest-environment node
// Expected texts are written out from the styles' rules; runs are compared in
// their Markdown form, so every *…* below is an italic run.
import { describe, expect, it } from "vitest";
import { formatBibliographyEntry, formatInTextCitation, formatLocator, formatNoteCitation } from "./format";
import { runsToMarkdown } from "./runs";
import type { NoteForm } from "./styleTable";
import type { Source } from "../sourceRecord";
import { article, book, chapter, person, report, source, thesis, web } from "./testSources";

const URL = "https://www.comune.milano.it/piano";
const DOI = "https://doi.org/10.1234/rsu.2020.3";

const entry = (s: Source, style: string, lang = "it") => runsToMarkdown(formatBibliographyEntry(s, style, lang));
const note = (s: Source, locator: string, style: string, form: NoteForm, lang = "it") =>
  runsToMarkdown(formatNoteCitation(s, locator, style, form, lang));
const inText = (s: Source, locator: string, style: string, lang = "it") => runsToMarkdown(formatInTextCitation(s, locator, style, lang));

describe("bibliography entries", () => {
  const entries: [string, Source, string][] = [
    ["umanistico", book, "Didud, Vezav, *Se questa è una città*, 2ª ed., Einaudi, Torino 1958."],
    ["umanistico", article, "Rossi, Mario, Bianchi, Luca, «La mobilità dolce nelle città», in *Rivista di studi urbani*, 12, 3 (2020), pp. 45–67."],
    ["umanistico", chapter, "Verdi, Anna Maria, «Il trasporto pubblico», in C. Neri, Z. Galli (a cura di), *Città in movimento*, Il Mulino, Bologna 2019, pp. 101–120."],
    ["umanistico", thesis, "Dadev, Viza, *Biciclette e quartieri*, tesi, Università di Torino, 2021."],
    ["umanistico", web, `*Piano della mobilità*, Comune di Milano, 2022, ${URL} (consultato il 5 marzo 2024).`],
    ["umanistico", report, "ISTAT, *Rapporto annuale 2023*, ISTAT, Roma 2023."],
    ["chicago", book, "Didud, Vezav. *Se questa è una città.* Torino: Einaudi, 1958."],
    ["chicago", article, `Rossi, Mario e Luca Bianchi. «La mobilità dolce nelle città.» *Rivista di studi urbani* 12, n. 3 (2020): 45–67. ${DOI}.`],
    ["chicago", chapter, "Verdi, Anna Maria. «Il trasporto pubblico.» In *Città in movimento*, a cura di Carlo Neri e Zado Galli, 101–120. Bologna: Il Mulino, 2019."],
    ["chicago", thesis, "Dadev, Viza. *Biciclette e quartieri.* Tesi, Università di Torino, 2021."],
    ["chicago", web, `«Piano della mobilità.» Comune di Milano. Consultato il 5 marzo 2024. ${URL}.`],
    ["apa", book, "Didud, V. (1958). *Se questa è una città* (2ª ed.). Einaudi."],
    ["apa", article, `Rossi, M., & Bianchi, L. (2020). La mobilità dolce nelle città. *Rivista di studi urbani*, *12*(3), 45–67. ${DOI}`],
    ["apa", chapter, "Verdi, A. M. (2019). Il trasporto pubblico. In C. Neri & Z. Galli (A cura di), *Città in movimento* (pp. 101–120). Il Mulino."],
    ["apa", thesis, "Dadev, V. (2021). *Biciclette e quartieri* [Tesi, Università di Torino]."],
    ["apa", web, `(2022). *Piano della mobilità.* Comune di Milano. ${URL}`],
    ["apa", report, "ISTAT. (2023). *Rapporto annuale 2023*. ISTAT. https://www.istat.it/r"],
    ["mla", book, "Didud, Vezav. *Se questa è una città.* 2ª ed., Einaudi, 1958."],
    ["mla", article, `Rossi, Mario e Luca Bianchi. «La mobilità dolce nelle città.» *Rivista di studi urbani*, vol. 12, n. 3, 2020, pp. 45–67. ${DOI}.`],
    ["mla", chapter, "Verdi, Anna Maria. «Il trasporto pubblico.» *Città in movimento*, a cura di Carlo Neri e Zado Galli, Il Mulino, 2019, pp. 101–120."],
    ["mla", thesis, "Dadev, Viza. *Biciclette e quartieri.* Tesi, Università di Torino, 2021."],
    ["mla", web, "*Piano della mobilità.* Comune di Milano, 2022, www.comune.milano.it/piano. Consultato il 5 marzo 2024."],
    ["iso690", book, "DIDUD, Vezav. *Se questa è una città.* 2ª ed. Torino: Einaudi, 1958. ISBN 978-88-06-00000-0."],
    ["iso690", article, "ROSSI, Mario; BIANCHI, Luca. La mobilità dolce nelle città. *Rivista di studi urbani.* 2020, vol. 12, n. 3, pp. 45–67. DOI: 10.1234/rsu.2020.3."],
    ["iso690", chapter, "VERDI, Anna Maria. Il trasporto pubblico. In: NERI, Carlo; GALLI, Zado (a cura di). *Città in movimento.* Bologna: Il Mulino, 2019, pp. 101–120."],
    ["iso690", thesis, "DADEV, Viza. *Biciclette e quartieri.* Tesi, Università di Torino, 2021."],
    ["iso690", web, `*Piano della mobilità* [online]. Comune di Milano. 2022. [consultato il 5 marzo 2024]. URL: ${URL}`],
    ["iso690", report, "ISTAT. *Rapporto annuale 2023.* Roma: ISTAT, 2023."],
  ];
  it.each(entries.map(([style, s, expected]) => [style, s.type, s, expected] as const))("%s, %s", (style, _type, s, expected) => {
    expect(entry(s, style)).toBe(expected);
  });

  it("treats an unknown style as the Italian humanities one", () => {
    expect(entry(book, "harvard")).toBe(entry(book, "umanistico"));
  });

  it("leaves out empty parts with their punctuation", () => {
    const bare = source("x", { type: "other", title: "Appunti" });
    expect(entry(bare, "umanistico")).toBe("*Appunti*, s.d.");
    expect(entry(bare, "apa")).toBe("(s.d.). *Appunti*.");
    expect(entry(bare, "chicago")).toBe("*Appunti.* s.d.");
    const site = source("y", { type: "web", title: "Pagina", url: "http://esempio.it" });
    expect(entry(site, "mla")).toBe("*Pagina.* esempio.it.");
    const untitled = { ...article, title: "", volume: "" };
    expect(entry(untitled, "umanistico")).toBe("Rossi, Mario, Bianchi, Luca, in *Rivista di studi urbani*, 3 (2020), pp. 45–67.");
    expect(note(untitled, "", "chicago", "full")).toBe("Mario Rossi e Luca Bianchi, *Rivista di studi urbani*, n. 3 (2020): 45–67.");
  });

  it("lists authors by each style's rules", () => {
    const three = source("t", { type: "book", title: "T", year: "2000", authors: [person("Rossi", "Mario"), person("Bianchi", "Luca"), person("Neri", "Carlo")] });
    const four = { ...three, authors: [...three.authors, person("Galli", "Zado")] };
    expect(entry(three, "chicago")).toMatch(/^Rossi, Mario, Luca Bianchi, e Carlo Neri\. /);
    expect(entry(three, "mla")).toMatch(/^Rossi, Mario et al\. /);
    expect(entry(three, "iso690")).toMatch(/^ROSSI, Mario; BIANCHI, Luca; NERI, Carlo\. /);
    expect(entry(four, "iso690")).toMatch(/^ROSSI, Mario et al\. /);
    expect(entry(three, "apa")).toMatch(/^Rossi, M\., Bianchi, L\., & Neri, C\. \(2000\)/);
  });

  it.each([
    ["umanistico", "in Neri (a cura di), *Città in movimento*"],
    ["apa", "In Neri (A cura di), *Città in movimento*"],
    ["iso690", "In: NERI (a cura di). *Città in movimento.*"],
    ["chicago", "*Città in movimento*, a cura di Neri,"],
    ["mla", "*Città in movimento*, a cura di Neri,"],
  ])("%s writes an editor without given name as the family name alone", (style, expected) => {
    expect(entry({ ...chapter, editors: [person("Neri")] }, style)).toContain(expected);
  });

  it("writes the DOI once, without a resolver address typed in front of it", () => {
    const typed = { ...article, doi: "http://dx.doi.org/10.1234/rsu.2020.3" };
    expect(entry(typed, "apa")).toMatch(/ https:\/\/doi\.org\/10\.1234\/rsu\.2020\.3$/);
    expect(entry(typed, "iso690")).toMatch(/ DOI: 10\.1234\/rsu\.2020\.3\.$/);
  });

  it("follows the rendition's language for quotes, edition and fixed words", () => {
    expect(entry(book, "umanistico", "en")).toBe("Didud, Vezav, *Se questa è una città*, 2 ed., Einaudi, Torino 1958.");
    expect(entry(book, "umanistico", "de")).toBe("Didud, Vezav, *Se questa è una città*, 2 Aufl., Einaudi, Torino 1958.");
    expect(entry(article, "chicago", "de")).toContain("Rossi, Mario und Luca Bianchi. „La mobilità dolce nelle città.“");
    expect(entry(article, "mla", "pt-BR")).toContain("“La mobilità dolce nelle città.”");
    expect(entry(web, "chicago", "en")).toContain("Accessed 5 March 2024.");
  });

  it("writes a consultation date that is not a calendar date as typed", () => {
    expect(entry({ ...web, accessed: "ieri sera" }, "umanistico")).toContain("(consultato il ieri sera)");
    expect(entry({ ...web, accessed: "2024-02-30" }, "umanistico")).toContain("(consultato il 2024-02-30)");
  });
});

describe("records as imported from real files", () => {
  const edited = source("e", { type: "book", editors: [person("Neri", "Carlo"), person("Galli", "Zado")], title: "Città in movimento", publisher: "Il Mulino", place: "Bologna", year: "2019" });
  const many = source("m", { type: "article", authors: [person("Ferri", "Giulia"), person("et al.")], title: "Ciclabili", year: "", pages: "117-132" });
  const uncontained = { ...chapter, container: "", editors: [], pages: "55-65" };
  const reported = source("r", { type: "report", title: "Mobilità", institution: "Istat", place: "Roma", year: "2022" });

  it.each<[string, Source, string]>([
    // An edited volume is listed under its editors, marked as such.
    ["umanistico", edited, "Neri, Carlo, Galli, Zado (a cura di), *Città in movimento*, Il Mulino, Bologna 2019."],
    ["chicago", edited, "Neri, Carlo e Zado Galli (a cura di). *Città in movimento.* Bologna: Il Mulino, 2019."],
    ["apa", edited, "Neri, C., & Galli, Z. (A cura di). (2019). *Città in movimento*. Il Mulino."],
    ["mla", edited, "Neri, Carlo e Zado Galli (a cura di). *Città in movimento.* Il Mulino, 2019."],
    ["iso690", edited, "NERI, Carlo; GALLI, Zado (a cura di). *Città in movimento.* Bologna: Il Mulino, 2019."],
    // "and others" in the file: et al., never a person named others; no container, no stray "in".
    ["umanistico", many, "Ferri, Giulia et al., «Ciclabili» (s.d.), pp. 117–132."],
    ["chicago", many, "Ferri, Giulia, et al. «Ciclabili.» (s.d.): 117–132."],
    ["apa", many, "Ferri, G., et al. (s.d.). Ciclabili. 117–132."],
    ["mla", many, "Ferri, Giulia et al. «Ciclabili.» pp. 117–132."],
    ["iso690", many, "FERRI, Giulia et al. Ciclabili. s.d., pp. 117–132."],
    // A chapter whose volume is unknown.
    ["umanistico", uncontained, "Verdi, Anna Maria, «Il trasporto pubblico», Il Mulino, Bologna 2019, pp. 55–65."],
    ["chicago", uncontained, "Verdi, Anna Maria. «Il trasporto pubblico.» 55–65. Bologna: Il Mulino, 2019."],
    ["apa", uncontained, "Verdi, A. M. (2019). Il trasporto pubblico. (pp. 55–65). Il Mulino."],
    ["iso690", uncontained, "VERDI, Anna Maria. Il trasporto pubblico. Bologna: Il Mulino, 2019, pp. 55–65."],
    // A report's institution is who published it.
    ["umanistico", reported, "*Mobilità*, Istat, Roma 2022."],
    ["chicago", reported, "*Mobilità.* Roma: Istat, 2022."],
    ["apa", reported, "(2022). *Mobilità*. Istat."],
  ])("%s: %j", (style, s, expected) => {
    expect(entry(s, style)).toBe(expected);
  });

  it("cites an edited volume and a list that goes on by their names", () => {
    expect(note(edited, "23", "umanistico", "full")).toBe("C. Neri, Z. Galli (a cura di), *Città in movimento*, Il Mulino, Bologna 2019, p. 23.");
    expect(note(edited, "23", "chicago", "short")).toBe("Neri e Galli, *Città in movimento*, 23.");
    expect(inText(edited, "23", "apa")).toBe("(Neri & Galli, 2019, p. 23)");
    expect(inText({ ...many, authors: [person("Ferri"), person("Conti"), person("et al.")] }, "", "mla")).toBe("(Ferri et al.)");
    expect(entry({ ...chapter, editors: [person("Neri", "Carlo"), person("et al.")] }, "umanistico")).toContain("in C. Neri et al. (a cura di), *Città in movimento*");
  });

  it("prints a book's editors besides its authors", () => {
    const withEditor = { ...book, editors: [person("Neri", "Carlo")] };
    expect(entry(withEditor, "umanistico")).toBe("Didud, Vezav, *Se questa è una città*, a cura di C. Neri, 2ª ed., Einaudi, Torino 1958.");
    expect(entry(withEditor, "chicago")).toBe("Didud, Vezav. *Se questa è una città.* A cura di Carlo Neri. Torino: Einaudi, 1958.");
    expect(entry(withEditor, "apa")).toBe("Didud, V. (1958). *Se questa è una città* (A cura di C. Neri; 2ª ed.). Einaudi.");
  });

  it.each([
    ["2", "it", "2ª ed."],
    ["2", "en", "2 ed."],
    ["Second", "it", "Second ed."],
    ["13th", "en", "13th ed."],
    ["seconda", "it", "seconda ed."],
    ["3a ed.", "it", "3a ed."],
    ["2nd edition", "en", "2nd edition"],
  ])("writes the edition %j in %s as %j", (edition, lang, expected) => {
    expect(entry({ ...book, edition }, "umanistico", lang)).toContain(`, ${expected}, Einaudi`);
  });
});

describe("note citations", () => {
  it.each([
    ["umanistico", "full", book, "23", "V. Didud, *Se questa è una città*, Einaudi, Torino 1958, p. 23."],
    ["umanistico", "full", article, "23", "M. Rossi, L. Bianchi, «La mobilità dolce nelle città», in *Rivista di studi urbani*, 12, 3 (2020), pp. 45–67: p. 23."],
    ["umanistico", "full", chapter, "23", "A. M. Verdi, «Il trasporto pubblico», in C. Neri, Z. Galli (a cura di), *Città in movimento*, Il Mulino, Bologna 2019, p. 23."],
    ["umanistico", "full", thesis, "23", "V. Dadev, *Biciclette e quartieri*, tesi, Università di Torino, 2021, p. 23."],
    ["umanistico", "full", web, "23", `*Piano della mobilità*, Comune di Milano, ${URL} (consultato il 5 marzo 2024).`],
    ["umanistico", "full", book, "", "V. Didud, *Se questa è una città*, Einaudi, Torino 1958."],
    ["umanistico", "short", book, "23", "Didud, *Se questa è una città*, p. 23."],
    ["umanistico", "short", article, "23", "Rossi e Bianchi, «La mobilità dolce nelle città», p. 23."],
    ["umanistico", "ivi", book, "25", "*Ivi*, p. 25."],
    ["umanistico", "ibidem", book, "", "*Ibidem.*"],
    ["chicago", "full", book, "23", "Vezav Didud, *Se questa è una città* (Torino: Einaudi, 1958), 23."],
    ["chicago", "full", article, "23", "Mario Rossi e Luca Bianchi, «La mobilità dolce nelle città», *Rivista di studi urbani* 12, n. 3 (2020): 23."],
    ["chicago", "full", article, "", "Mario Rossi e Luca Bianchi, «La mobilità dolce nelle città», *Rivista di studi urbani* 12, n. 3 (2020): 45–67."],
    ["chicago", "full", chapter, "23", "Anna Maria Verdi, «Il trasporto pubblico», in *Città in movimento* (Bologna: Il Mulino, 2019), 23."],
    ["chicago", "full", thesis, "23", "Viza Dadev, *Biciclette e quartieri* (tesi, Università di Torino, 2021), 23."],
    ["chicago", "full", web, "23", `«Piano della mobilità», Comune di Milano, ${URL}.`],
    ["chicago", "short", book, "23", "Didud, *Se questa è una città*, 23."],
    ["chicago", "short", article, "23", "Rossi e Bianchi, «La mobilità dolce nelle città», 23."],
    ["chicago", "ivi", book, "25", "Ibid., 25."],
    ["chicago", "ibidem", book, "", "Ibid."],
  ] as const)("%s %s, %#", (style, form, s, locator, expected) => {
    expect(note(s, locator, style, form)).toBe(expected);
  });

  it("writes Ivi and Ibidem in the rendition's language", () => {
    expect(note(book, "25", "umanistico", "ivi", "en")).toBe("*Ibid.*, p. 25.");
    expect(note(book, "", "umanistico", "ibidem", "en")).toBe("*Ibid.*");
    expect(note(book, "", "umanistico", "ibidem", "de")).toBe("*Ebd.*");
    expect(note(book, "", "chicago", "ibidem", "de")).toBe("Ibid.");
  });

  it("shortens titles: before a colon or stop, and to four words when longer than five", () => {
    const titled = (title: string) => note({ ...book, title }, "", "umanistico", "short");
    expect(titled("Uno due tre quattro cinque sei")).toBe("Didud, *Uno due tre quattro*.");
    expect(titled("Uno due tre quattro cinque")).toBe("Didud, *Uno due tre quattro cinque*.");
    expect(titled("Città lente: mobilità e spazio pubblico")).toBe("Didud, *Città lente*.");
  });

  it("names up to three authors in short notes and the first one with et al. from four", () => {
    const names = (n: number) => ["Rossi", "Bianchi", "Neri", "Galli"].slice(0, n).map((f) => person(f, "X"));
    expect(note({ ...book, authors: names(3) }, "", "chicago", "short")).toBe("Rossi, Bianchi e Neri, *Se questa è una città*.");
    expect(note({ ...book, authors: names(4) }, "", "chicago", "short")).toBe("Rossi et al., *Se questa è una città*.");
  });
});

describe("in-text citations", () => {
  it.each([
    ["apa", book, "23", "(Didud, 1958, p. 23)"],
    ["apa", article, "23-25", "(Rossi & Bianchi, 2020, pp. 23–25)"],
    ["apa", web, "", "(Piano della mobilità, 2022)"],
    ["apa", book, "cap. 3", "(Didud, 1958, cap. 3)"],
    ["apa", book, "23, 25", "(Didud, 1958, pp. 23, 25)"],
    ["mla", book, "23", "(Didud 23)"],
    ["mla", article, "23-25", "(Rossi e Bianchi 23–25)"],
    ["mla", web, "", "(«Piano della mobilità»)"],
    ["mla", book, "cap. 3", "(Didud cap. 3)"],
    ["iso690", book, "23", "(Didud, 1958, p. 23)"],
    ["iso690", article, "23-25", "(Rossi e Bianchi, 2020, pp. 23–25)"],
    ["iso690", web, "", "(Piano della mobilità, 2022)"],
  ] as const)("%s, %#", (style, s, locator, expected) => {
    expect(inText(s, locator, style)).toBe(expected);
  });

  it("uses et al. from three authors and s.d. without a year", () => {
    const many = { ...book, year: "", authors: [person("Rossi"), person("Bianchi"), person("Neri")] };
    expect(inText(many, "", "apa")).toBe("(Rossi et al., s.d.)");
    expect(inText(many, "", "apa", "en")).toBe("(Rossi et al., n.d.)");
  });
});

describe("locators", () => {
  it.each([
    ["23", "it", "p. 23", "23"],
    [" 23 - 25 ", "it", "pp. 23–25", "23–25"],
    ["23, 25", "it", "pp. 23, 25", "23, 25"],
    ["cap. 3", "it", "cap. 3", "cap. 3"],
    ["23", "de", "S. 23", "23"],
    ["23-25", "de", "S. 23–25", "23–25"],
    ["", "it", "", ""],
  ])("%o in %s", (locator, lang, prefixed, bare) => {
    expect(formatLocator(locator, true, lang)).toBe(prefixed);
    expect(formatLocator(locator, false, lang)).toBe(bare);
  });
});
