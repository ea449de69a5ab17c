import { describe, expect, it } from "vitest";
import type { LookupDeps } from "./deps";
import { useFakeServices } from "./fakeServicesHook";
import { lookupIsbn } from "./isbn";

const fake = useFakeServices();

// Google Books' record for the fallback cases: the title shows which service answered.
const FROM_GOOGLE = { type: "book", title: "Grammatica essenziale", year: "2015", place: "" };

describe("lookupIsbn", () => {
  it("reads a book from Open Library, one person per author name", async () => {
    expect(await lookupIsbn("9788806219200", fake.deps)).toMatchObject({
      type: "book",
      title: "Il nome della rosa: romanzo",
      authors: [
        { family: "Esempio", given: "Umberto" },
        { family: "Bianchi", given: "Laura" },
      ],
      publisher: "Editore Esempio",
      place: "Milano",
      year: "1980",
      isbn: "9788806219200",
      doi: "",
      url: "",
    });
  });

  it("keeps the ISBN as asked and leaves missing fields empty", async () => {
    expect(await lookupIsbn("979100000000X", fake.deps)).toMatchObject({
      title: "Solo titolo",
      authors: [],
      publisher: "",
      year: "",
      isbn: "979100000000X",
    });
  });

  it("reads Google Books when Open Library has no record", async () => {
    expect(await lookupIsbn("9790000000001", fake.deps)).toMatchObject({
      type: "book",
      title: "Grammatica essenziale: per la scuola",
      authors: [
        { family: "Gialli", given: "Marta" },
        { family: "Neri", given: "Franco" },
      ],
      publisher: "Libri Esempio",
      year: "2015",
      place: "",
      isbn: "9790000000001",
    });
  });

  it.each([
    ["answers 404", "9790000000002"],
    ["answers 500", "9790000000003"],
    ["answers broken JSON", "9790000000004"],
    ["drops the connection", "9790000000005"],
    ["answers a record that is not an object", "9790000000006"],
    ["answers more than any record holds", "9790000000011"],
  ])("falls back to Google Books when Open Library %s", async (_how, isbn) => {
    expect(await lookupIsbn(isbn, fake.deps)).toMatchObject({ ...FROM_GOOGLE, isbn });
  });

  it("waits for a slow Google Books answer", async () => {
    expect(await lookupIsbn("9790000000007", fake.deps)).toMatchObject(FROM_GOOGLE);
  });

  it.each([
    ["neither service knows the book", "9790000000010", "ISBN non trovato"],
    ["Open Library fails and Google Books has no items", "9790000000099", "ISBN non trovato"],
    ["Open Library fails and Google Books fails too", "9790000000098", "HTTP 500"],
  ])("fails when %s", async (_how, isbn, error) => {
    await expect(lookupIsbn(isbn, fake.deps)).rejects.toThrow(error);
  });

  it("asks both services with the documented queries", async () => {
    const asked: string[] = [];
    const spy: LookupDeps = {
      ...fake.deps,
      bases: { crossref: "", openLibrary: "https://ol.test", googleBooks: "https://gb.test/" },
      fetchJson: async (url) => {
        asked.push(url);
        return {};
      },
    };
    await expect(lookupIsbn("880621920X", spy)).rejects.toThrow();
    expect(asked.map((u) => new URL(u))).toMatchObject([
      { origin: "https://ol.test", pathname: "/api/books", search: "?bibkeys=ISBN%3A880621920X&format=json&jscmd=data" },
      { origin: "https://gb.test", pathname: "/books/v1/volumes", search: "?q=isbn%3A880621920X" },
    ]);
  });
});
