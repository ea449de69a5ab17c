import { describe, expect, it } from "vitest";
import type { LookupDeps } from "./deps";
import { useFakeServices } from "./fakeServicesHook";
import { lookupDoi } from "./crossref";

const fake = useFakeServices();

describe("lookupDoi", () => {
  it.each([
    [
      "a journal article: title and subtitle joined, record DOI preferred, issued before published",
      "10.5555/article.1",
      {
        type: "article",
        title: "Le reti neurali nella didattica: una introduzione",
        authors: [
          { family: "Rossi", given: "Mario" },
          { family: "Bianchi", given: "Anna" },
        ],
        container: "Rivista di informatica applicata",
        publisher: "Società Editrice Esempio",
        year: "2021",
        volume: "12",
        issue: "3",
        pages: "45-67",
        doi: "10.5555/ARTICLE.1",
        url: "",
      },
    ],
    [
      "a book chapter: editors, place, first ISBN, year from published when issued is empty",
      "10.5555/chapter.1",
      {
        type: "chapter",
        editors: [{ family: "Conti", given: "Paolo" }],
        container: "Storia della lingua italiana",
        place: "Bologna",
        pages: "101-130",
        isbn: "9788800000017",
        year: "2019",
      },
    ],
    [
      "a book without DOI member keeps the DOI asked for; an ISBN that is not a list is ignored",
      "10.5555/book.1",
      { type: "book", doi: "10.5555/book.1", isbn: "", year: "2018", title: "Manuale di statistica" },
    ],
    [
      "an organisation stays one family name; persons without a family name are dropped",
      "10.5555/org.1",
      {
        type: "report",
        authors: [
          { family: "Istituto Nazionale di Ricerca Ambientale", given: "" },
          { family: "Verdi", given: "" },
        ],
        year: "2022",
      },
    ],
    [
      "markup in titles is removed and its text kept",
      "10.5555/markup.1",
      {
        title: "Homo sapiens e H2O in Italia: uno studio & una rassegna di <i>casi</i>",
        container: "Annali di chimica",
      },
    ],
    ["a dataset without dates: type other, no year", "10.5555/noyear.1", { type: "other", year: "", title: "Misure di temperatura" }],
    ["an unknown type and empty date parts", "10.5555/unknown-type.1", { type: "other", year: "" }],
  ])("%s", async (_name, doi, expected) => {
    const source = await lookupDoi(doi, fake.deps);
    expect(source).toMatchObject(expected);
    expect(source.accessed).toBe("");
  });

  it.each([
    ["10.5555/missing.1", /HTTP 404/],
    ["10.5555/broken.1", /HTTP 500/],
    ["10.5555/garbled.1", /JSON/],
    ["10.5555/reset.1", /fetch failed/],
    ["10.5555/huge.1", /^Risposta troppo grande$/],
  ])("passes on the failure of %s", async (doi, error) => {
    await expect(lookupDoi(doi, fake.deps)).rejects.toThrow(error);
  });

  it("percent-encodes the DOI into the works path", async () => {
    const asked: string[] = [];
    const spy: LookupDeps = {
      ...fake.deps,
      fetchJson: async (url) => {
        asked.push(url);
        return { message: { title: ["x"] } };
      },
    };
    await lookupDoi("10.1002/(SICI)1097-4571#x?y", { ...spy, bases: { ...spy.bases, crossref: "https://cr.test/" } });
    expect(asked).toEqual(["https://cr.test/works/10.1002%2F(SICI)1097-4571%23x%3Fy"]);
  });

  it("refuses an answer without a message record", async () => {
    await expect(lookupDoi("10.5555/x", { ...fake.deps, fetchJson: async () => ({ status: "ok" }) })).rejects.toThrow(
      "Risposta del servizio non valida",
    );
  });
});
