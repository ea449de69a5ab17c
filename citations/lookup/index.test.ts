import { describe, expect, it } from "vitest";
import { useFakeServices } from "./fakeServicesHook";
import { ISBN_NOT_FOUND, lookupFailureText, lookupSource, NOT_AN_IDENTIFIER } from "./index";

const fake = useFakeServices();

describe("lookupSource", () => {
  it.each([
    ["a DOI inside a resolver link with a closing full stop", "https://doi.org/10.5555/article.1.", { doi: "10.5555/ARTICLE.1" }],
    ["an ISBN written with hyphens and a prefix", "ISBN: 978-88-06-21920-0", { isbn: "9788806219200", title: "Il nome della rosa: romanzo" }],
    ["a web address", "citation", { type: "article", title: "Città sostenibili: un’analisi" }],
  ])("sends %s to the right service", async (_name, input, expected) => {
    const text = input === "citation" ? fake.services.pageUrl("citation") : input;
    expect(await lookupSource(text, fake.deps)).toMatchObject(expected);
  });

  it("returns a complete record: every field present, unknown ones empty", async () => {
    const source = await lookupSource("9790000000001", fake.deps);
    expect(Object.values(source).every((v) => v !== undefined)).toBe(true);
    expect(source).toMatchObject({ edition: "", doi: "", url: "", accessed: "", institution: "", note: "", editors: [] });
  });

  it.each(["", "88-06-2192", "una frase qualsiasi", "ftp://example.test/x"])("refuses %j as no identifier", async (input) => {
    await expect(lookupSource(input, fake.deps)).rejects.toThrow(NOT_AN_IDENTIFIER);
  });
});

describe("lookupFailureText", () => {
  it.each([
    [new Error(ISBN_NOT_FOUND), "ISBN non trovato: compila i dati a mano."],
    [new Error("HTTP 404"), "Ricerca non riuscita (HTTP 404). Controlla l’identificativo o compila a mano."],
    [
      new Error(NOT_AN_IDENTIFIER),
      "Ricerca non riuscita (Inserisci un DOI (10.xxxx/…), un ISBN o un indirizzo web). Controlla l’identificativo o compila a mano.",
    ],
  ])("shows %s as the line under the look-up box", (error, text) => {
    expect(lookupFailureText(error)).toBe(text);
  });
});
