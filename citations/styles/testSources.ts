// Sources for the style tests: one of each kind, with every field its type shows.
import { emptySource, type Person, type Source } from "../sourceRecord";

const person = (family: string, given = ""): Person => ({ family, given });

export function source(id: string, fields: Partial<Source>): Source {
  return { ...emptySource(), id, createdAt: 0, ...fields };
}

export const book = source("book", {
  type: "book",
  authors: [person("Didud", "Vezav")],
  title: "Se questa è una città",
  publisher: "Einaudi",
  place: "Torino",
  year: "1958",
  edition: "2",
  isbn: "978-88-06-00000-0",
});

export const article = source("article", {
  type: "article",
  authors: [person("Rossi", "Mario"), person("Bianchi", "Luca")],
  title: "La mobilità dolce nelle città",
  container: "Rivista di studi urbani",
  volume: "12",
  issue: "3",
  year: "2020",
  pages: "45-67",
  doi: "10.1234/rsu.2020.3",
});

export const chapter = source("chapter", {
  type: "chapter",
  authors: [person("Verdi", "Anna Maria")],
  title: "Il trasporto pubblico",
  container: "Città in movimento",
  editors: [person("Neri", "Carlo"), person("Galli", "Zado")],
  publisher: "Il Mulino",
  place: "Bologna",
  year: "2019",
  pages: "101 - 120",
});

export const thesis = source("thesis", {
  type: "thesis",
  authors: [person("Dadev", "Viza")],
  title: "Biciclette e quartieri",
  institution: "Università di Torino",
  year: "2021",
});

export const web = source("web", {
  type: "web",
  title: "Piano della mobilità",
  container: "Comune di Milano",
  year: "2022",
  url: "https://www.comune.milano.it/piano",
  accessed: "2024-03-05",
});

export const report = source("report", {
  type: "report",
  authors: [person("ISTAT")],
  title: "Rapporto annuale 2023",
  publisher: "ISTAT",
  place: "Roma",
  year: "2023",
  url: "https://www.istat.it/r",
});

export { person };
