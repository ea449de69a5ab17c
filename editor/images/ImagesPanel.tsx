// The "Immagini" side panel: the thesis's image library, the licence of each image
// at a glance, and the ways in (file, free catalogue) and out (into the text).
import { useMemo, useState } from "react";
import { fileBridge } from "../../core/fileBridge";
import type { ImageRecord } from "../../core/thesisTypes";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { IMAGE_TYPE } from "../view/dropHandling";
import { canvasCodec } from "./canvasCodec";
import { imageFromFile } from "./imageFromFile";
import { figureUses, isImageToCheck, licenseInfo } from "./licences";
import { ImageDetails } from "./ImageDetails";
import "./images.css";

type Filter = "all" | "check";

function Thumbnail({ image, uses, selected, onSelect }: { image: ImageRecord; uses: number; selected: boolean; onSelect: () => void }) {
  const info = licenseInfo(image.license);
  return (
    <li className="image-thumb" data-image-id={image.id}>
      <button
        type="button"
        aria-pressed={selected}
        title={`${image.name} · ${info.short()}`}
        draggable
        onDragStart={(event) => {
          event.dataTransfer.setData(IMAGE_TYPE, image.id);
          event.dataTransfer.effectAllowed = "copy";
        }}
        onClick={onSelect}
      >
        {/* Every image, SVG included, is shown only as an image: its scripts never run. */}
        <img src={image.src} alt={image.name} loading="lazy" draggable={false} />
        <span className={`licence-dot level-${info.level}`} aria-label={info.short()} />
        {uses > 0 && <span className="uses">{`${uses}×`}</span>}
      </button>
    </li>
  );
}

export function ImagesPanel() {
  const thesisStore = useThesisStore();
  const images = useThesis((s) => s.project?.images);
  const chapters = useThesis((s) => s.project?.chapters);
  const uses = useMemo(() => figureUses(chapters ?? []), [chapters]);
  const [filter, setFilter] = useState<Filter>("all");
  const [selectedId, setSelectedId] = useState<string | null>(null);

  const all = images ?? [];
  const toCheck = all.filter(isImageToCheck);
  const shown = filter === "check" && toCheck.length > 0 ? toCheck : all;
  const selected = all.find((image) => image.id === selectedId) ?? null;

  const fromFile = async () => {
    const added = await imageFromFile(thesisStore, fileBridge, canvasCodec);
    if (added) setSelectedId(added.id);
  };

  return (
    <section className="images-panel" aria-labelledby="images-panel-title">
      <h2 id="images-panel-title">{t("Immagini")}</h2>
      <div className="actions">
        <button type="button" onClick={() => thesisStore.getState().openDialog("imageSearch")}>
          {t("Cerca immagini libere")}
        </button>
        <button type="button" onClick={() => void fromFile()}>
          {t("Da file")}
        </button>
      </div>
      <p className="hint">
        {t("Puoi anche incollare o trascinare un’immagine direttamente nel testo. Trascina una miniatura nel testo per inserirla come figura.")}
      </p>
      {toCheck.length > 0 && (
        <div className="image-filter" role="group">
          <button type="button" aria-pressed={filter === "all"} onClick={() => setFilter("all")}>
            {`${t("Tutte")} (${all.length})`}
          </button>
          <button type="button" aria-pressed={filter === "check"} onClick={() => setFilter("check")}>
            {`${t("Da verificare")} (${toCheck.length})`}
          </button>
        </div>
      )}
      <ul className="image-grid">
        {shown.map((image) => (
          <Thumbnail
            key={image.id}
            image={image}
            uses={uses.get(image.id) ?? 0}
            selected={image.id === selectedId}
            onSelect={() => setSelectedId(image.id === selectedId ? null : image.id)}
          />
        ))}
      </ul>
      {selected && <ImageDetails key={selected.id} image={selected} uses={uses.get(selected.id) ?? 0} onDeleted={() => setSelectedId(null)} />}
    </section>
  );
}
