// The baseline the chapter editor is measured against: the same text in TipTap with
// StarterKit alone, mounted through @tiptap/react, nothing else on the page. The
// benchmark hands it the chapter and the chapter editor's text style, so both lay out
// the same lines in the same fonts.
import "../../output/shippedFonts";
import { EditorContent, useEditor, type JSONContent } from "@tiptap/react";
import StarterKit from "@tiptap/starter-kit";
import type { CSSProperties } from "react";
import { createRoot, type Root } from "react-dom/client";
import "./bare.css";

export interface BareTextStyle {
  fontFamily: string;
  fontSize: string;
  lineHeight: string;
  textAlign: string;
  hyphens: string;
  /** Width of the text column, in CSS pixels. */
  width: number;
  paragraphMargin: string;
}

export interface BarePage {
  mount(content: JSONContent, style: BareTextStyle): void;
  unmount(): void;
}

declare global {
  interface Window {
    foliumBare?: BarePage;
  }
}

function BareEditor({ content, style }: { content: JSONContent; style: BareTextStyle }) {
  const editor = useEditor({ extensions: [StarterKit], content });
  const look = {
    width: `${style.width}px`,
    fontFamily: style.fontFamily,
    fontSize: style.fontSize,
    lineHeight: style.lineHeight,
    textAlign: style.textAlign,
    hyphens: style.hyphens,
    "--bare-paragraph-margin": style.paragraphMargin,
  } as CSSProperties;
  return (
    <div className="bare-scroll">
      <div className="bare-page" style={look}>
        <EditorContent editor={editor} />
      </div>
    </div>
  );
}

const host = document.getElementById("root")!;
let root: Root | null = null;

window.foliumBare = {
  mount(content, style) {
    root?.unmount();
    root = createRoot(host);
    root.render(<BareEditor content={content} style={style} />);
  },
  unmount() {
    root?.unmount();
    root = null;
  },
};
