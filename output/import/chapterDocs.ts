// Split chapters as thesis chapters: each one's markup read by the editor's own
// parsing rules, its embedded images moved into the library, its number decided
// by its title.
import type { Chapter, EditorDoc } from "../../core/thesisTypes";
import { htmlToDoc } from "../../editor/schema";
import { moveFiguresToLibrary, type ImageLibrary } from "./figuresToLibrary";
import type { SplitChapter } from "./splitHtml";
import { isUnnumberedTitle } from "./unnumberedTitles";

function withBlock(doc: EditorDoc): EditorDoc {
  return doc.content && doc.content.length > 0 ? doc : { type: "doc", content: [{ type: "paragraph" }] };
}

export async function chapterFromSplit(split: SplitChapter, newId: () => string, library: ImageLibrary | null): Promise<Chapter> {
  let content = withBlock(htmlToDoc(split.html.trim() === "" ? "<p></p>" : split.html));
  if (library) content = await moveFiguresToLibrary(content, library);
  return { id: newId(), title: split.title, numbered: !isUnnumberedTitle(split.title), content };
}
