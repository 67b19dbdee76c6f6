"""Large documents in the vocabulary of a partner's demo document.

The vehicles of the demo document are the templates: each generated vehicle copies one of them
in turn under a fresh id (and fresh advert references), with its photo slots left empty for the
photo links to fill. Every other record group of the demo document (sites, equipment labels,
contacts, exclusions, aliases) is kept as it is, so the export reads exactly the fields it
reads on the demo.
"""
import os
import xml.etree.ElementTree as ET
from xml.sax.saxutils import quoteattr

DEMO_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sample", "projects",
                           "krenna", "data", "Quorrin")

# Fields that name an advert: fresh for every generated vehicle, so that no two share one.
REFERENCE_FIELDS = {"idNVO": 70000, "refAnnonce": 80000, "REFERENCE": 60000, "reference": 50000}
PHOTO_SLOT_PREFIXES = ("LienImage", "NOMPHOTO", "NomPhoto")


def vehicle_from(template, vehicle_id):
    vehicle = ET.Element(template.tag)
    for field in template:
        copy = ET.SubElement(vehicle, field.tag, field.attrib)
        if field.tag == "idVO":
            copy.text = str(vehicle_id)
        elif field.tag in REFERENCE_FIELDS:
            copy.text = str(REFERENCE_FIELDS[field.tag] + vehicle_id)
        elif not field.tag.startswith(PHOTO_SLOT_PREFIXES):
            copy.text = field.text
    return vehicle


def open_tag(group, count):
    attributes = dict(group.attrib)
    if "RecordCount" in attributes:
        attributes["RecordCount"] = str(count)
    return "<" + group.tag + "".join(f" {k}={quoteattr(v)}" for k, v in attributes.items()) + ">\n"


def write_demo_document(out, demo_name, vehicles, photo_names):
    """photo_names(vehicle_id) gives the NomImage values of one vehicle."""
    root = ET.parse(os.path.join(DEMO_FOLDER, demo_name)).getroot()
    out.write('<?xml version="1.0" encoding="UTF-8"?>\n<document>\n')
    ids = [1000 + n for n in range(vehicles)]
    for group in root:
        if group.tag == "DataVOS":
            templates = list(group)
            out.write(open_tag(group, vehicles))
            for n, vehicle_id in enumerate(ids):
                out.write(ET.tostring(vehicle_from(templates[n % len(templates)], vehicle_id),
                                      encoding="unicode") + "\n")
        elif group.tag == "LiensImagesS":
            links = [(vehicle_id, name) for vehicle_id in ids for name in photo_names(vehicle_id)]
            out.write(open_tag(group, len(links)))
            for vehicle_id, name in links:
                out.write(f"<LiensImages><idVO>{vehicle_id}</idVO><NomImage>{name}</NomImage></LiensImages>\n")
        else:
            group.tail = None
            out.write(ET.tostring(group, encoding="unicode") + "\n")
            continue
        out.write(f"</{group.tag}>\n")
    out.write("</document>\n")
