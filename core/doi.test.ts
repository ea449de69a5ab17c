import { describe, expect, it } from "vitest";
import { bareDoi, doiKey } from "./doi";

describe("bareDoi", () => {
  it.each([
    ["10.1000/ABC.1", "10.1000/ABC.1"],
    ["  https://doi.org/10.1000/ABC.1 ", "10.1000/ABC.1"],
    ["http://dx.doi.org/10.1000/abc", "10.1000/abc"],
    ["https://www.doi.org/10.1000/abc", "10.1000/abc"],
    ["doi.org/10.1000/abc", "10.1000/abc"],
    ["doi: 10.1000/abc", "10.1000/abc"],
    ["DOI:https://doi.org/10.1000/abc", "10.1000/abc"],
    ["https://doi.org/10.1000%2Fa%3Cb%3E", "10.1000/a<b>"],
    ["https://doi.org/10.1000/100%", "10.1000/100%"],
    // Not a DOI once the prefix is gone: kept exactly as typed.
    ["https://doi.org/", "https://doi.org/"],
    ["in stampa", "in stampa"],
    ["https://example.org/10.1000/abc", "https://example.org/10.1000/abc"],
    ["", ""],
  ])("%j → %j", (doi, bare) => {
    expect(bareDoi(doi)).toBe(bare);
  });

  it("compares DOIs in any case and with any prefix as one", () => {
    expect(doiKey("https://doi.org/10.1000/ABC")).toBe(doiKey("10.1000/abc"));
  });
});
