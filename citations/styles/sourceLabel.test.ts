// @vitest-environment node
import { describe, expect, it } from "vitest";
import { sourceLabel } from "./sourceLabel";
import { article, book, person, source, web } from "./testSources";

describe("sourceLabel", () => {
  it.each([
    [book, "Didud 1958 – Se questa è una città"],
    [article, "Rossi e Bianchi 2020 – La mobilità dolce nelle città"],
    [{ ...article, authors: [person("Rossi"), person("Bianchi"), person("Neri")] }, "Rossi et al. 2020 – La mobilità dolce nelle città"],
    [web, "Comune di Milano 2022 – Piano della mobilità"],
    [source("x", {}), "Senza autore – Senza titolo"],
    [source("e", { type: "book", title: "Volume", editors: [person("Neri"), person("Galli")], year: "2019" }), "Neri e Galli 2019 – Volume"],
    [{ ...article, authors: [person("Rossi"), person("et al.")] }, "Rossi et al. 2020 – La mobilità dolce nelle città"],
  ])("%#", (s, expected) => {
    expect(sourceLabel(s)).toBe(expected);
  });
});
