import { describe, expect, it } from "vitest";
import { backupTitle, defaultFileName, thesisFolderName } from "./fileNames";

describe("default file name", () => {
  it.each([
    ["Tesi: «Città» e/o mobilità", "Tesi-Citta-eo-mobilita.folium"],
    ["", "tesi.folium"],
    ["«»", "tesi.folium"],
    ["  Due   parole  ", "Due-parole.folium"],
    ["Ünïcödé Straße", "Unicode-Strae.folium"],
    ["a".repeat(80), `${"a".repeat(60)}.folium`],
  ])("%j → %s", (title, name) => {
    expect(defaultFileName(title)).toBe(name);
  });
});

describe("backup names", () => {
  it.each([
    ["", "", "Tesi", "Tesi"],
    ["", "Anna Rossi", "Tesi", "Tesi - Anna Rossi"],
    ["A/B: c?", "", "A-B- c-", "A-B- c-"],
    ["  Città \t e\nmare ", "Anna  Rossi", "Città e mare", "Città e mare - Anna Rossi"],
    ["x".repeat(120), "", "x".repeat(100), "x".repeat(100)],
    ["..", "", "Tesi", "Tesi"],
    [" . . ", "..", "Tesi", "Tesi - .."],
    ["...", "Anna", "Tesi", "Tesi - Anna"],
  ])("title %j author %j", (title, author, file, folder) => {
    expect(backupTitle(title)).toBe(file);
    expect(thesisFolderName(title, author)).toBe(folder);
  });
});
