#!/usr/bin/env python3
"""Writes a synthetic export data document in one partner family's vocabulary.

    generate_document.py FAMILY VEHICLES PHOTOS_PER_VEHICLE SEED OUTPUT [--photo-store DIR]
    generate_document.py --partners

FAMILY is one of the vocabularies below, or a partner whose demo document gives the vocabulary. The same arguments always give the same bytes. With
--photo-store, every photo and its thumbnail is also written below DIR (the local photo store),
so photo synchronisation finds them all present locally. --partners prints the partners that the
benchmark exports, one "partner family document-name" line each (PARTNERS below).
"""
import argparse
import os
import random
from xml.sax.saxutils import escape

from demo_records import write_demo_document

BRANDS = ["Peugeot", "Renault", "Citroën", "Volkswagen", "Škoda", "Mercedes-Benz", "Dacia", "Opel"]
MODELS = ["308", "Clio", "C3", "Golf", "Octavia", "Classe A", "Sandero", "Corsa", "Mégane"]
BODIES = ["Berline", "citadine", "Break", "Monospace", "coupé", "Cabriolet", "4x4", "Limousine"]
ENERGIES = ["Diesel", "Essence", "Hybride", "Électrique", "GPL"]
COLOURS = ["Gris Artense", "Blanc Nacré", "Noir Perla", "Rouge Écarlate", "Bleu Ténèbre"]
GEARBOXES = ["Manuelle", "Automatique", "Robotisée"]
DOORS = ["5 portes", "3p", "5", "4 portes avec hayon", ""]
WARRANTIES = ["12 mois", "6 mois", "0 mois", "24 mois", ""]
SELLERS = ["Sophie Leroy", "Jérôme Dupré", "Standard", "Hélène Faÿ", "Marc Œuvray"]
SITES = [("ZIDARAV", "LILLE-CENTRE"), ("ZERER", "LILLE-SUD"), ("ZOBRAL", "DOUAI"), ("ZUNEK", "ARRAS")]
EQUIPMENT = [
    ("ABS", "ABS"), ("CLIM", "Climatisation"), ("CLIMAUTO", "Climatisation automatique"),
    ("ESP", "ESP"), ("RADCD", "Radio CD"), ("REGVIT", "Régulateur de vitesse"),
    ("JANTALL", "Jantes alliage"), ("RETRELEC", "Rétroviseurs électriques"),
    ("AIRBAGCOND", "Airbag conducteur"), ("AIRBAGPASS", "Airbag passager"),
    ("GPS", "Navigation GPS"), ("TOITOUV", "Toit ouvrant"), ("VITELEC", "Vitres électriques"),
    ("FERMCENT", "Fermeture centralisée"), ("DIRASS", "Direction assistée"),
    ("SIEGCHAUF", "Sièges chauffants"), ("ATTEL", "Attelage"), ("XENON", "Projecteurs xénon"),
    ("GAR", "Garantie"), ("GARCONS", "Garantie constructeur"),
]


def equipment_list(rng):
    codes = rng.sample([code for code, _ in EQUIPMENT], rng.randint(0, 6))
    return ";" + ";".join(code.capitalize() for code in codes) + ";" if codes else ""


def photo_names(vehicle_id, count):
    folder = f"{vehicle_id % 1000:03d}/{(vehicle_id // 1000) % 100:02d}"
    return [f"{folder}/vo{vehicle_id}-{letter}" for letter in
            (chr(ord("a") + i) if i < 26 else f"x{i}" for i in range(count))]


def common_fields(rng, vehicle_id):
    site, town = rng.choice(SITES)
    return {
        "idVO": vehicle_id, "idNVO": 70000 + vehicle_id, "TypeVO": rng.choice([1, 2, 2, 2]),
        "RefSite": site, "RefExpo": rng.choice(SITES)[0], "RefVille": town.title(),
        "id_Track": site, "InfoVille": town,
        "telephone": f"03 20 {rng.randint(0, 99):02d} {rng.randint(0, 99):02d} 00",
        "email": f"contact{rng.randint(1, 4)}@sorbane.invalid",
        "Couleur": rng.choice(COLOURS), "Energie": rng.choice(ENERGIES),
        "Kilometrage": rng.randint(100, 250000), "Puissance": rng.randint(4, 20),
        "Immatriculation": f"AB-{vehicle_id % 1000:03d}-CD",
        "EqutInterieur": equipment_list(rng), "EqutExterieur": equipment_list(rng),
        "EqutSecurite": equipment_list(rng),
        "InfoComplement": rng.choice(["", "Révision faite, \"très bon état\"; 1ère main", "Carnet d'entretien"]),
    }


def largus_fields(rng, vehicle_id):
    fields = common_fields(rng, vehicle_id)
    fields.update({
        "Marque": rng.choice(BRANDS), "TypeCarrosserie": rng.choice(BODIES),
        "id-Client": rng.choice(["SORB-LILLE", "SORB-DOUAI", "SORB-ARRAS", ""]),
        "Modele": rng.choice(MODELS), "Version": "1.6 BlueHDi 120 Allure",
        "Chassis": f"VF3LB{vehicle_id:012d}", "MEC": f"{rng.randint(1, 28):02d}/{rng.randint(1, 12):02d}/{rng.randint(2005, 2025)}",
        "TypeBoiteVitesse": rng.choice(GEARBOXES), "NombreDePortes": rng.choice(DOORS),
        "Garantie": rng.choice(WARRANTIES), "nomvendeur": rng.choice(SELLERS),
        "CodePostal": "59000", "Ville": "Lille", "PrixDuBien": rng.randint(3000, 60000),
    })
    return fields


def paruvendu_fields(rng, vehicle_id):
    fields = common_fields(rng, vehicle_id)
    fields.update({
        "SousRubrique": rng.choice(BRANDS),
        "ModeleVersion": rng.choice(MODELS) + " 1.5 dCi 90 Zen",
        "Rubrique": rng.choice(BODIES), "nomvendeur": rng.choice(SELLERS),
    })
    for slot in range(1, 7):
        fields[f"NomPhoto{slot}"] = ""
    return fields


def autoscout24_fields(rng, vehicle_id):
    fields = common_fields(rng, vehicle_id)
    price = rng.randint(3000, 60000)
    fields.update({
        "IMarque": rng.choice(BRANDS), "IModele": rng.choice(MODELS), "IVersion": "1.2 PureTech 110",
        "PrixDuBien": price, "PrixConstructeur": price + rng.choice([0, 1500, 4000]),
        "InfoEquiInterieur": equipment_list(rng), "InfoEquiExterieur": equipment_list(rng),
        "InfoEquiSecurite": equipment_list(rng), "TypeBoiteVitesse": rng.choice(GEARBOXES),
        "TypeCarrosserie": rng.choice(BODIES), "MoisMEC": rng.choice(["", "3", "11"]),
        "AnneeMEC": rng.randint(2005, 2025), "NombreDePortes": rng.choice(DOORS),
        "NbPlaces": 5, "Garantie": rng.choice(WARRANTIES), "CO2": rng.randint(90, 200),
        "NChassis": f"VF1RJ{vehicle_id:012d}", "InfoVR": rng.choice(["", "RES", "0"]),
        "pPromo": rng.choice(["0", "1"]), "pFlash": rng.choice(["0", "1"]),
    })
    return fields


FAMILIES = {"largus": largus_fields, "paruvendu": paruvendu_fields, "autoscout24": autoscout24_fields}

# Vocabularies taken from a partner's demo document (see demo_records.py).
DEMO_FAMILIES = {
    "sitautopro": "ExpDatasSitAutoPro.xml", "leboncoin": "ExpDatasLeBonCoin.xml",
    "topannonces": "ExpDatasTopAnnonces.xml", "infopress": "ExpDatasInfoPress.xml",
    "annoncesjaunes": "ExpDatasAnnoncesJaunes.xml", "axecibles": "ExpDatasAxeCibles.xml",
    "neowebcar": "ExpDatasNeoWebCar.xml", "pvo": "ExpDatasPVO.xml",
}

# Every partner export of the benchmark: partner name -> (vocabulary, export data document).
# A new partner is one line here, with a vocabulary above when none of them fits.
PARTNERS = {
    "largus": ("largus", "ExpDatasLArgus.xml"),
    "paruvendu": ("paruvendu", "ExpDatasPARUVENDU.xml"),
    "autoreflex": ("paruvendu", "ExpDatasAUTOREFLEX.xml"),
    "autoscout24": ("autoscout24", "ExpDatasAutoScout24.xml"),
    "vpn": ("autoscout24", "ExpDatasVPN.xml"),
    "sitautopro": ("sitautopro", "ExpDatasSITAUTOPRO.xml"),
    "leboncoin": ("leboncoin", "ExpDatasLEBONCOIN.xml"),
    "topannonces": ("topannonces", "ExpDatasTopAnnonces.xml"),
    "infopress": ("infopress", "ExpDatasInfoPress.xml"),
    "rad1": ("infopress", "ExpDatasInfoPress.xml"),  # Rad1 reads the InfoPress document
    "annoncesjaunes": ("annoncesjaunes", "ExpDatasAnnoncesJaunes.xml"),
    "axecibles": ("axecibles", "ExpDatasAxeCibles.xml"),
    "neowebcar": ("neowebcar", "ExpDatasNeoWebCar.xml"),
    "pvo": ("pvo", "ExpDatasPVO.xml"),
}


def element(name, value):
    text = escape(str(value))
    return f"<{name}>{text}</{name}>" if text else f"<{name}/>"


def write_document(out, family, vehicles, photos, rng):
    out.write('<?xml version="1.0" encoding="UTF-8"?>\n<document>\n')
    out.write(f'<DataVOS EOF="0" RecordName="DataVO">\n')
    for n in range(vehicles):
        fields = FAMILIES[family](rng, 1000 + n)
        out.write("<DataVO>" + "".join(element(k, v) for k, v in fields.items()) + "</DataVO>\n")
    out.write("</DataVOS>\n")
    out.write('<InfosSRS EOF="0" RecordName="InfosSR">\n')
    for site, town in SITES:
        out.write("<InfosSR>" + element("idSite", site) + element("Site", town)
                  + element("Telephone", "03 20 00 00 00") + element("SRTel", "03 20 99 99 99")
                  + element("Mail", "contact1@sorbane.invalid")
                  + element("SRMail", f"{town.lower()}@sorbane.invalid") + "</InfosSR>\n")
    out.write("</InfosSRS>\n")
    out.write('<LiensImagesS EOF="0" RecordName="LiensImages">\n')
    for n in range(vehicles):
        for name in photo_names(1000 + n, photos):
            out.write("<LiensImages>" + element("idVO", 1000 + n) + element("NomImage", name) + "</LiensImages>\n")
    out.write("</LiensImagesS>\n")
    out.write('<LiensEquipementsS EOF="0" RecordName="LiensEquipements">\n')
    for code, label in EQUIPMENT:
        out.write("<LiensEquipements>" + element("AbbrEquip", code)
                  + element("LibelleEquipement", label) + "</LiensEquipements>\n")
    out.write("</LiensEquipementsS>\n<Aliases><Alias>bench</Alias></Aliases>\n</document>\n")


def write_photo_store(store, vehicles, photos):
    jpeg = bytes.fromhex("ffd8ffe000104a46494600010100000100010000ffd9")
    for n in range(vehicles):
        for name in photo_names(1000 + n, photos):
            path = os.path.join(store, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            for suffix in (".jpg", "m.jpg"):
                with open(path + suffix, "wb") as photo:
                    photo.write(jpeg)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--partners", action="store_true")
    parser.add_argument("family", nargs="?", choices=sorted(set(FAMILIES) | set(DEMO_FAMILIES)))
    parser.add_argument("vehicles", nargs="?", type=int)
    parser.add_argument("photos", nargs="?", type=int)
    parser.add_argument("seed", nargs="?", type=int)
    parser.add_argument("output", nargs="?")
    parser.add_argument("--photo-store")
    args = parser.parse_args()
    if args.partners:
        for partner, (family, document) in PARTNERS.items():
            print(partner, family, document)
        return
    if args.output is None:
        parser.error("FAMILY VEHICLES PHOTOS_PER_VEHICLE SEED OUTPUT are needed")
    rng = random.Random(args.seed)
    with open(args.output, "w", encoding="utf-8", newline="\n") as out:
        if args.family in DEMO_FAMILIES:
            write_demo_document(out, DEMO_FAMILIES[args.family], args.vehicles,
                                lambda vehicle_id: photo_names(vehicle_id, args.photos))
        else:
            write_document(out, args.family, args.vehicles, args.photos, rng)
    if args.photo_store:
        write_photo_store(args.photo_store, args.vehicles, args.photos)


if __name__ == "__main__":
    main()
