// "Cerca immagini con licenza libera": searches the free catalogue and brings a
// result into the library, verified licence and credit included. Thumbnails are
// fetched through the app's own network helpers and shown from memory, so the
// page itself never loads anything from the catalogue's servers.
import { useEffect, useRef, useState, type FormEvent } from "react";
import { fileBridge } from "../../core/fileBridge";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { canvasCodec } from "./canvasCodec";
import { addedText, answerType, downloadFreeImage, hasMore, LICENCE_CHOICES, licenceBadge, searchFreeImages, type FreeImage, type FreeImageDeps, type LicenceChoice } from "./freeImages";
import { insertFigureAtCursor } from "./insertFigure";
import { licenseFromText, licenseInfo } from "./licences";
import "./images.css";

type Status = "idle" | "searching" | "failed" | "done";

function FreeThumb({ image, fetchUrl }: { image: FreeImage; fetchUrl: FreeImageDeps["fetchUrl"] }) {
  const [src, setSrc] = useState<string | null>(null);
  useEffect(() => {
    const address = image.thumbnailUrl || image.imageUrl;
    let live = true;
    let url: string | null = null;
    fetchUrl(address).then(
      (fetched) => {
        const type = answerType(fetched.contentType);
        if (!live || !type.startsWith("image/")) return;
        url = URL.createObjectURL(new Blob([fetched.bytes as BlobPart], { type }));
        setSrc(url);
      },
      () => {},
    );
    return () => {
      live = false;
      if (url) URL.revokeObjectURL(url);
    };
  }, [image, fetchUrl]);
  return <div className="free-thumb">{src && <img src={src} alt="" />}</div>;
}

export function ImageSearchDialog({ endpoint, deps: given }: { endpoint: string; deps?: Partial<FreeImageDeps> }) {
  const thesisStore = useThesisStore();
  const deps: FreeImageDeps = { fetchJson: fileBridge.fetchJson, fetchUrl: fileBridge.fetchUrl, codec: canvasCodec, base: endpoint, ...given };
  const [query, setQuery] = useState("");
  const [choice, setChoice] = useState<LicenceChoice>("modification");
  const [results, setResults] = useState<FreeImage[]>([]);
  const [pages, setPages] = useState(0);
  const [status, setStatus] = useState<Status>("idle");
  const [busy, setBusy] = useState<string | null>(null);
  const searched = useRef<{ query: string; choice: LicenceChoice } | null>(null);
  const request = useRef(0);
  const close = () => thesisStore.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });

  async function load(page: number, q: string, c: LicenceChoice): Promise<void> {
    const mine = ++request.current;
    setStatus("searching");
    try {
      const found = await searchFreeImages(deps, q, page, c);
      if (mine !== request.current) return;
      setResults((before) => (page === 1 ? found : [...before, ...found]));
      setPages(page);
      setStatus("done");
    } catch {
      if (mine === request.current) setStatus("failed");
    }
  }

  const search = (q: string, c: LicenceChoice) => {
    if (!q.trim()) return;
    searched.current = { query: q, choice: c };
    setResults([]);
    setPages(0);
    void load(1, q, c);
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    search(query, choice);
  };

  const choose = (c: LicenceChoice) => {
    setChoice(c);
    // A choice changed after a search applies to it at once.
    if (searched.current) search(searched.current.query, c);
  };

  const add = async (image: FreeImage, insert: boolean) => {
    setBusy(image.id || image.imageUrl);
    const store = thesisStore.getState();
    try {
      const record = store.addImage(await downloadFreeImage(image, deps));
      if (!record) return;
      store.notify(addedText(record));
      if (insert && insertFigureAtCursor(thesisStore, record)) close();
    } catch (error) {
      store.notify(t("Download non riuscito: {msg}", { msg: t(error instanceof Error ? error.message : String(error)) }), "error");
    } finally {
      setBusy(null);
    }
  };

  return (
    <dialog {...modal} className="editor-dialog image-search" aria-labelledby="image-search-title">
      <h2 id="image-search-title">{t("Cerca immagini con licenza libera")}</h2>
      <form onSubmit={submit} className="search-row">
        <input type="search" aria-label={t("Cerca")} autoFocus value={query} onChange={(event) => setQuery(event.target.value)} />
        <button type="submit" className="primary" disabled={!query.trim() || status === "searching"}>
          {t("Cerca")}
        </button>
      </form>
      <div className="licence-choices" role="radiogroup" aria-label={t("Licenza")}>
        {LICENCE_CHOICES.map((c) => (
          <label key={c.id}>
            <input type="radio" name="licence-choice" checked={choice === c.id} onChange={() => choose(c.id)} />
            {c.label()}
          </label>
        ))}
      </div>
      {status === "failed" && <p className="error">{t("Ricerca non riuscita. Controlla la connessione a internet e riprova.")}</p>}
      {status === "done" && results.length === 0 && <p className="hint">{t("Nessun risultato. Prova con parole diverse, anche in inglese.")}</p>}
      <ul className="free-results">
        {results.map((image, i) => {
          const level = licenseInfo(licenseFromText(image.license)).level;
          const key = `${image.id}-${i}`;
          const working = busy !== null;
          return (
            <li key={key} className="free-result">
              <FreeThumb image={image} fetchUrl={deps.fetchUrl} />
              <div className="free-info">
                <strong>{image.title || t("Senza titolo")}</strong>
                <span>{image.creator ? t("di {name}", { name: image.creator }) : t("autore non indicato")}</span>
                {image.source && <span className="hint">{image.source}</span>}
                <span className={`licence-badge level-${level}`}>{licenceBadge(image)}</span>
              </div>
              <div className="actions">
                <button type="button" className="primary" disabled={working} onClick={() => void add(image, true)}>
                  {t("Inserisci")}
                </button>
                <button type="button" disabled={working} onClick={() => void add(image, false)}>
                  {t("Salva")}
                </button>
              </div>
            </li>
          );
        })}
      </ul>
      <div className="actions">
        {status === "done" && hasMore(results.length, pages) && searched.current && (
          <button type="button" onClick={() => void load(pages + 1, searched.current!.query, searched.current!.choice)}>
            {t("Altri risultati")}
          </button>
        )}
        <button type="button" onClick={close}>
          {t("Chiudi")}
        </button>
      </div>
    </dialog>
  );
}
