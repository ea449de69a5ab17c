import { describe, expect, it } from "vitest";
import { emptySource } from "../sourceRecord";
import type { LookupDeps } from "./deps";
import { useFakeServices } from "./fakeServicesHook";
import { isHtmlAnswer, lookupWebPage } from "./webPage";

// Late evening in Italy is already the next day there, but the accessed date is the UTC one.
const fake = useFakeServices(Date.UTC(2026, 0, 15, 23, 30));

describe("lookupWebPage", () => {
  it.each([
    [
      "citation tags win over Open Graph and the page title",
      "citation",
      {
        type: "article",
        title: "Città sostenibili: un’analisi",
        authors: [
          { family: "Rossi", given: "Mario" },
          { family: "Bianchi", given: "Anna" },
          { family: "Verdi", given: "" },
        ],
        year: "2020",
        container: "Quaderni di urbanistica",
        publisher: "Università Esempio Press",
        volume: "7",
        issue: "2",
        pages: "15-38",
      },
    ],
    [
      "Open Graph alone makes a web page; an author that is a link is dropped",
      "opengraph",
      { type: "web", title: "Come si scrive una tesi", authors: [], year: "2023", container: "Il blog dello studente", pages: "" },
    ],
    [
      "a page without metadata keeps its title and host name",
      "titleonly",
      { type: "web", title: "Una pagina senza metadati", authors: [], year: "", container: "127.0.0.1" },
    ],
    [
      "a DOI that Crossref does not know leaves the page's own tags",
      "doi-unknown",
      { type: "web", title: "Un articolo che Crossref non conosce", authors: [{ family: "Gialli", given: "Marta" }], year: "2016" },
    ],
  ])("%s", async (_name, page, expected) => {
    const address = fake.services.pageUrl(page);
    const source = await lookupWebPage(address, fake.deps);
    expect(source).toMatchObject({ ...expected, url: address, accessed: "2026-01-15", doi: "" });
  });

  it("fills the record from Crossref when the page names a DOI, keeping the page address", async () => {
    const address = fake.services.pageUrl("doi");
    expect(await lookupWebPage(address, fake.deps)).toMatchObject({
      type: "article",
      title: "Le reti neurali nella didattica: una introduzione",
      doi: "10.5555/ARTICLE.1",
      url: address,
      accessed: "",
    });
  });

  it.each([
    ["declared in the Content-Type header as ISO-8859-1", "latin1", "Perché la città è così", [{ family: "Ferrà", given: "Nicolò" }]],
    ["declared only in the page's own markup as windows-1252", "cp1252", "L’euro costa 5 €: “prezzi” e società", []],
  ])("decodes a page %s", async (_how, page, title, authors) => {
    expect(await lookupWebPage(fake.services.pageUrl(page), fake.deps)).toMatchObject({ title, authors });
  });

  it("reads a page with an unknown charset label as UTF-8", async () => {
    expect((await lookupWebPage(fake.services.pageUrl("unknown-charset"), fake.deps)).title).toBe("Perché la città è così");
  });

  it("keeps markup in metadata as text and never runs the page's scripts", async () => {
    const source = await lookupWebPage(fake.services.pageUrl("script"), fake.deps);
    expect(source.title).toBe("<script>globalThis.pageScriptRan = true</script> Diario");
    expect(source.container).toBe("<img src=x onerror=alert(1)>");
    expect((globalThis as { pageScriptRan?: boolean }).pageScriptRan).toBeUndefined();
  });

  it.each([
    ["a PDF", "relazione-2023.pdf", "relazione-2023.pdf"],
    ["a PDF its server calls a web page", "scarica?id=7", "scarica"],
    ["a page too large to read", "enorme.html", "enorme.html"],
  ])("names %s by its address, never reading it as a page", async (_what, name, title) => {
    const address = fake.services.documentUrl(name);
    expect(await lookupWebPage(address, fake.deps)).toEqual({
      ...emptySource(),
      type: "web",
      title,
      container: "127.0.0.1",
      url: address,
      accessed: "2026-01-15",
    });
  });

  it.each<[string, string, boolean]>([
    ["text/html; charset=utf-8", "<!doctype html>", true],
    ["application/xhtml+xml", "<?xml version='1.0'?><html/>", true],
    ["", "\ufeff  <html>", true],
    ["application/octet-stream", "<html>", true],
    ["text/plain", "solo testo", false],
    ["application/pdf", "%PDF-1.7", false],
    ["text/html", "%PDF-1.4 <title>x</title>", false],
    ["image/png", "<html>", false],
  ])("reads %j beginning %j as a page: %s", (contentType, start, page) => {
    expect(isHtmlAnswer(contentType, new TextEncoder().encode(start))).toBe(page);
  });

  it("passes on a page that cannot be fetched", async () => {
    await expect(lookupWebPage(`${fake.services.origin}/pages/nowhere`, fake.deps)).rejects.toThrow("HTTP 404");
  });

  it.each(["javascript:alert(1)", "file:///etc/passwd", "data:text/html,<title>x</title>"])(
    "never fetches or keeps %s as a page address",
    async (address) => {
      const fetched: string[] = [];
      const spy: LookupDeps = { ...fake.deps, fetchUrl: async (url) => (fetched.push(url), fake.deps.fetchUrl(url)) };
      await expect(lookupWebPage(address, spy)).rejects.toThrow("Inserisci un DOI");
      expect(fetched).toEqual([]);
    },
  );
});
