import { writeFileSync } from "node:fs";

// The smallest thesis file the app opens: the rest is filled in with defaults on load.
export function writeThesis(path: string, title: string, chapterText = ""): void {
  const paragraph = chapterText ? { type: "paragraph", content: [{ type: "text", text: chapterText }] } : { type: "paragraph" };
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
