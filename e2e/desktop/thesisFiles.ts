import { writeFileSync } from "node:fs";

// The smallest thesis file the app opens: the rest is filled in with defaults on load.
// Its paragraph carries an id, as in every file the app writes: a block without one
// gets it when the chapter is shown, and that counts as a change to save.
export function writeThesis(path: string, title: string, chapterText = ""): void {
  const attrs = { id: "p1" };
  const paragraph = chapterText ? { type: "paragraph", attrs, content: [{ type: "text", text: chapterText }] } : { type: "paragraph", attrs };
  writeFileSync(
    path,
    JSON.stringify({
      format: "folium",
      version: 1,
      id: `id-${title.replace(/\W/g, "")}`.slice(0, 10),
      meta: { title },
      chapters: [{ id: "ch1", title: "Introduzione", numbered: false, content: { type: "doc", content: [paragraph] } }],
    }),
  );
}
